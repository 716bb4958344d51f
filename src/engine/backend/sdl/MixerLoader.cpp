// SDL_mixer and the many libraries it brings (decoders, synthesisers, their own sound
// stacks) are loaded on the first use of the mixer instead of with the program, so that
// the first screen does not wait for them. The game calls SDL_mixer's functions as usual;
// these definitions look the real ones up the first time each is called. Without the
// library every call fails as it would without a sound device.
#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

namespace {

void* Library() {
  static void* handle = [] {
    void* h = dlopen("libSDL2_mixer-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h) h = dlopen("libSDL2_mixer.so", RTLD_NOW | RTLD_LOCAL);
    return h;
  }();
  return handle;
}

void* Symbol(const char* name) {
  void* lib = Library();
  void* f = lib ? dlsym(lib, name) : nullptr;
  if (!f) SDL_SetError("the sound library cannot be loaded (%s)", lib ? name : dlerror());
  return f;
}

}  // namespace

#define LEMONADE_MIXER(ret, name, params, args, failed) \
  extern "C" ret SDLCALL name params {                  \
    using Fn = ret(SDLCALL*) params;                    \
    static Fn fn = reinterpret_cast<Fn>(Symbol(#name)); \
    return fn ? fn args : failed;                       \
  }
#define LEMONADE_MIXER_VOID(name, params, args)         \
  extern "C" void SDLCALL name params {                 \
    using Fn = void(SDLCALL*) params;                   \
    static Fn fn = reinterpret_cast<Fn>(Symbol(#name)); \
    if (fn) fn args;                                    \
  }

LEMONADE_MIXER(int, Mix_Init, (int flags), (flags), 0)
LEMONADE_MIXER_VOID(Mix_Quit, (void), ())
LEMONADE_MIXER(int, Mix_OpenAudio, (int frequency, Uint16 format, int channels, int chunksize),
               (frequency, format, channels, chunksize), -1)
LEMONADE_MIXER_VOID(Mix_CloseAudio, (void), ())
LEMONADE_MIXER(int, Mix_AllocateChannels, (int numchans), (numchans), 0)
LEMONADE_MIXER(Mix_Chunk*, Mix_LoadWAV_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
LEMONADE_MIXER(Mix_Music*, Mix_LoadMUS_RW, (SDL_RWops * src, int freesrc), (src, freesrc), nullptr)
LEMONADE_MIXER_VOID(Mix_FreeChunk, (Mix_Chunk * chunk), (chunk))
LEMONADE_MIXER_VOID(Mix_FreeMusic, (Mix_Music * music), (music))
LEMONADE_MIXER(int, Mix_PlayChannel, (int channel, Mix_Chunk* chunk, int loops), (channel, chunk, loops), -1)
LEMONADE_MIXER(int, Mix_PlayChannelTimed, (int channel, Mix_Chunk* chunk, int loops, int ticks),
               (channel, chunk, loops, ticks), -1)
LEMONADE_MIXER(int, Mix_PlayMusic, (Mix_Music * music, int loops), (music, loops), -1)
LEMONADE_MIXER(int, Mix_Volume, (int channel, int volume), (channel, volume), 0)
LEMONADE_MIXER(int, Mix_VolumeMusic, (int volume), (volume), 0)
LEMONADE_MIXER(int, Mix_HaltChannel, (int channel), (channel), 0)
LEMONADE_MIXER(int, Mix_HaltMusic, (void), (), 0)
LEMONADE_MIXER(int, Mix_Playing, (int channel), (channel), 0)
LEMONADE_MIXER(int, Mix_PlayingMusic, (void), (), 0)
