"""Builds the game's music and sound effects.

    python3 scripts/music/build.py [--only N ...] [--wav DIR] [--work DIR] [--no-ogg]

Each track is written as a MIDI file (three copies of its loop), rendered by FluidSynth
with the General MIDI sound font, cut to one loop that runs on into itself without a
click, levelled, and encoded as Ogg Vorbis into assets/audio/music/N.ogg. The effects go
to assets/audio/sfx/. With --wav the levelled loops are also kept as WAV files (to listen
to or measure). Needs fluidsynth, oggenc and the timgm6mb sound font (scripts/bootstrap
--audio installs them).
"""
import argparse
import os
import shutil
import subprocess
import sys
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audio  # noqa: E402
import pieces  # noqa: E402
import effects  # noqa: E402

ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
ASSETS = os.path.join(ROOT, "assets", "audio")
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"

MUSIC_QUALITY = "1"  # oggenc -q: about 80 kbit/s stereo
SFX_QUALITY = "4"
FADE = int(0.05 * audio.RATE)  # the blend at the loop point

# Loudness by kind of track, dBFS RMS. The limiter holds the peaks at MUSIC_CEILING; the
# Ogg encoding adds up to about 2 dB, and an effect (at most effects.CEILING) on top of the
# music still does not clip.
LOUDNESS = {"street": -19.0, "rain": -21.0, "management": -21.0, "menu": -19.0, "special": -19.0}
MUSIC_CEILING = -7.0


def kind(number):
    if number <= 15:
        return "street"
    if number == 16:
        return "rain"
    if number <= 22:
        return "management"
    if number <= 24:
        return "menu"
    return "special"


def need(tool):
    if not shutil.which(tool):
        sys.exit(tool + " is missing: run scripts/bootstrap --audio")


def render(mid, wav, gain=0.5):
    """FluidSynth's rendering of a MIDI file at 44.1 kHz, 16 bit, stereo."""
    subprocess.run(["fluidsynth", "-q", "-n", "-i", "-g", str(gain), "-r", str(audio.RATE),
                    "-o", "synth.chorus.active=1", "-o", "synth.reverb.active=1",
                    "-o", "synth.reverb.room-size=0.45", "-o", "synth.reverb.level=0.7",
                    "-T", "wav", "-O", "s16", "-F", wav, SOUND_FONT, mid],
                   check=True, stdout=subprocess.DEVNULL)
    return audio.read_wav(wav)


def level(pcm, target_db, ceiling_db):
    """Gain to the target loudness, the peaks held below the ceiling by a gentle limiter."""
    factor = 10 ** (target_db / 20) * 32768 / max(audio.rms(pcm), 1.0)
    return audio.limit_and_gain(pcm, factor, 10 ** (ceiling_db / 20) * 32767)


def encode(wav, ogg, quality):
    """Ogg Vorbis; the stream's serial number comes from the file's name, so that the same
    sound gives the same bytes on every build."""
    os.makedirs(os.path.dirname(ogg), exist_ok=True)
    serial = zlib.crc32(os.path.relpath(ogg, ASSETS).encode()) & 0x7FFFFFFF
    subprocess.run(["oggenc", "-Q", "-q", quality, "-s", str(serial), "-o", ogg, wav], check=True)


def build_piece(piece, work, wav_dir, ogg):
    mid = os.path.join(work, "%d.mid" % piece.number)
    raw = os.path.join(work, "%d-render.wav" % piece.number)
    piece.write(mid, copies=3)
    gain = 0.5
    while True:
        render_pcm = render(mid, raw, gain)
        if audio.peak(render_pcm) < 32000:
            break
        gain *= 0.6  # FluidSynth clipped: render softer
    length = int(round(piece.loop_seconds * audio.RATE))
    loop = audio.loop_cut(render_pcm, length, length, FADE)
    loop = level(loop, LOUDNESS[kind(piece.number)], MUSIC_CEILING)
    out = os.path.join(wav_dir or work, "%d.wav" % piece.number)
    audio.write_wav(out, loop)
    if ogg:
        encode(out, os.path.join(ASSETS, "music", "%d.ogg" % piece.number), MUSIC_QUALITY)
    os.remove(raw)
    return loop


def main():
    parser = argparse.ArgumentParser(description="Builds the music and the sound effects.")
    parser.add_argument("--only", type=int, nargs="*", help="track numbers (default: all); 0 = no tracks")
    parser.add_argument("--wav", help="keep the levelled WAV files in this folder")
    parser.add_argument("--work", default=os.path.join(ROOT, "build", "music"), help="folder for the MIDI files")
    parser.add_argument("--no-ogg", action="store_true", help="do not write the game's Ogg files")
    parser.add_argument("--no-sfx", action="store_true", help="leave the sound effects alone")
    args = parser.parse_args()
    need("fluidsynth")
    if not args.no_ogg:
        need("oggenc")
    if not os.path.exists(SOUND_FONT):
        sys.exit(SOUND_FONT + " is missing: run scripts/bootstrap --audio")
    os.makedirs(args.work, exist_ok=True)
    if args.wav:
        os.makedirs(args.wav, exist_ok=True)
    chosen = pieces.all_pieces()
    if args.only is not None:
        chosen = [p for p in chosen if p.number in args.only]
    for piece in chosen:
        loop = build_piece(piece, args.work, args.wav, not args.no_ogg)
        print("music %2d  %-22s %5.1f s  rms %6.1f dBFS  peak %6.1f dBFS" % (
            piece.number, piece.title, loop.seconds, audio.dbfs(audio.rms(loop)), audio.dbfs(audio.peak(loop))))
    if not args.no_sfx:
        effects.build_all(args.work, args.wav, None if args.no_ogg else os.path.join(ASSETS, "sfx"),
                          render, encode, SFX_QUALITY)


if __name__ == "__main__":
    main()
