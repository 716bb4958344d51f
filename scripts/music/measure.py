"""Measures the music and effects the game ships: length, loudness, peak and the loop point.

    python3 scripts/music/measure.py [--wav DIR] [--markdown]

Decodes assets/audio/music/N.ogg and assets/audio/sfx/N.ogg with oggdec into DIR (a
temporary folder by default) as WAV files and prints one line per clip. The loop point
is judged by the jump from a track's last sample to its first: the share of the track's
own sample-to-sample steps that are at least as large (a seam that is bigger than almost
every step inside the track would click).
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import audio  # noqa: E402
import effects  # noqa: E402
import pieces  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "audio"))


def decode(ogg, wav):
    subprocess.run(["oggdec", "-Q", "-o", wav, ogg], check=True)
    return audio.read_wav(wav)


def seam_share(pcm):
    """Share of the steps inside the first channel at least as large as the loop's seam."""
    c = pcm.channels
    mono = pcm.samples[0::c]
    jump = abs(mono[0] - mono[-1])
    larger = sum(1 for i in range(1, len(mono)) if abs(mono[i] - mono[i - 1]) >= jump)
    return jump, larger / max(1, len(mono) - 1)


def main():
    parser = argparse.ArgumentParser(description="Measures the shipped music and effects.")
    parser.add_argument("--wav", help="keep the decoded WAV files here")
    parser.add_argument("--markdown", action="store_true", help="print a Markdown table")
    args = parser.parse_args()
    if not shutil.which("oggdec"):
        sys.exit("oggdec is missing: run scripts/bootstrap --audio")
    folder = args.wav or tempfile.mkdtemp(prefix="lemonade-audio-")
    os.makedirs(folder, exist_ok=True)
    if args.markdown:
        print("| track | title | length | loudness (RMS) | peak | loop seam | mood |")
        print("|---|---|---|---|---|---|---|")
    for piece in pieces.all_pieces():
        pcm = decode(os.path.join(ASSETS, "music", "%d.ogg" % piece.number),
                     os.path.join(folder, "music-%d.wav" % piece.number))
        jump, share = seam_share(pcm)
        cells = ("%d" % piece.number, piece.title, "%.1f s" % pcm.seconds, "%.1f dBFS" % audio.dbfs(audio.rms(pcm)),
                 "%.1f dBFS" % audio.dbfs(audio.peak(pcm)), "step %d (%.0f %% of steps as large)" % (jump, 100 * share),
                 piece.mood)
        print("| " + " | ".join(cells) + " |" if args.markdown else "music " + "  ".join(cells))
    for number, entry in sorted(effects.EFFECTS.items()):
        pcm = decode(os.path.join(ASSETS, "sfx", "%d.ogg" % number), os.path.join(folder, "sfx-%d.wav" % number))
        print("sfx %2d  %5.2f s  rms %6.1f dBFS  peak %6.1f dBFS  %s" % (
            number, pcm.seconds, audio.dbfs(audio.rms(pcm)), audio.dbfs(audio.peak(pcm)), entry[0]))
    if not args.wav:
        shutil.rmtree(folder)


if __name__ == "__main__":
    main()
