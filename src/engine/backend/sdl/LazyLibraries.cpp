// Libraries that the first screen can do without are loaded on their first use instead
// of with the program, so that the first screen does not wait for them: SDL_mixer with the
// many libraries it brings (decoders, synthesisers, their own sound stacks), SDL_image
// with its picture formats and SDL_ttf with its font engine and text shaper (a start whose
// pictures and lines of text are all in the picture cache rasterises and measures none).
// The game calls their functions as usual; these definitions look the real ones up the
// first time each is called. Without the library every call fails as it would without a
// sound device, with a picture that cannot be read or with a font that cannot be opened.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

namespace {

void* Open(const char* soname, const char* plain) {
  void* h = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  return h ? h : dlopen(plain, RTLD_NOW | RTLD_LOCAL);
}

void* Mixer() {
  static void* handle = Open("libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so");
  return handle;
}

void* Image() {
  static void* handle = Open("libSDL2_image-2.0.so.0", "libSDL2_image.so");
  return handle;
}

void* Ttf() {
  static void* handle = Open("libSDL2_ttf-2.0.so.0", "libSDL2_ttf.so");
  return handle;
}

void* Symbol(void* lib, const char* name) {
  void* f = lib ? dlsym(lib, name) : nullptr;
  if (!f) SDL_SetError("a library cannot be loaded (%s)", lib ? name : dlerror());
  return f;
}

}  // namespace

#define LEMONADE_LAZY(lib, ret, name, params, args, failed)    \
  extern "C" ret SDLCALL name params {                         \
    using Fn = ret(SDLCALL*) params;                           \
    static Fn fn = reinterpret_cast<Fn>(Symbol(lib(), #name)); \
    return fn ? fn args : failed;                              \
  }
#define LEMONADE_LAZY_VOID(lib, name, params, args)            \
  extern "C" void SDLCALL name params {                        \
    using Fn = void(SDLCALL*) params;                          \
    static Fn fn = reinterpret_cast<Fn>(Symbol(lib(), #name)); \
    if (fn) fn args;                                           \
  }
#define LEMONADE_MIXER(...) LEMONADE_LAZY(Mixer, __VA_ARGS__)
#define LEMONADE_MIXER_VOID(...) LEMONADE_LAZY_VOID(Mixer, __VA_ARGS__)

LEMONADE_LAZY(Image, SDL_Surface*, IMG_LoadSizedSVG_RW, (SDL_RWops * src, int width, int height), (src, width, height),
              nullptr)
LEMONADE_LAZY(Image, int, IMG_SavePNG, (SDL_Surface * surface, const char* file), (surface, file), -1)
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
#define LEMONADE_TTF(...) LEMONADE_LAZY(Ttf, __VA_ARGS__)
#define LEMONADE_TTF_VOID(...) LEMONADE_LAZY_VOID(Ttf, __VA_ARGS__)
LEMONADE_TTF(int, TTF_Init, (void), (), -1)
LEMONADE_TTF_VOID(TTF_Quit, (void), ())
LEMONADE_TTF(TTF_Font*, TTF_OpenFont, (const char* file, int ptsize), (file, ptsize), nullptr)
LEMONADE_TTF_VOID(TTF_CloseFont, (TTF_Font * font), (font))
LEMONADE_TTF_VOID(TTF_SetFontHinting, (TTF_Font * font, int hinting), (font, hinting))
LEMONADE_TTF_VOID(TTF_SetFontOutline, (TTF_Font * font, int outline), (font, outline))
LEMONADE_TTF(SDL_Surface*, TTF_RenderUTF8_Blended, (TTF_Font * font, const char* text, SDL_Color fg), (font, text, fg),
             nullptr)
LEMONADE_TTF(int, TTF_SizeUTF8, (TTF_Font * font, const char* text, int* w, int* h), (font, text, w, h), -1)
LEMONADE_TTF(int, TTF_GlyphIsProvided32, (TTF_Font * font, Uint32 ch), (font, ch), 0)
LEMONADE_TTF(int, TTF_FontLineSkip, (const TTF_Font* font), (font), 0)
LEMONADE_TTF(int, TTF_FontHeight, (const TTF_Font* font), (font), 0)
LEMONADE_TTF(int, TTF_FontAscent, (const TTF_Font* font), (font), 0)
