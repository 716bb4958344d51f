"""The game's sound effects by number, plus the tutorial's typing loop.

Tonal effects are short MIDI gestures rendered with the sound font; clinks, the buzz, the
whoosh and the typing ticks are synthesised here. Every clip is mono, trimmed, faded out
and levelled to a peak of at most CEILING dBFS.
"""
import array
import math
import os
import random

import audio
from midi import PPQ, Song

CEILING = -6.0  # dBFS: the loudest an effect peaks (music stays below -6 too)
LONGEST = {13: 1.6, 11: 1.4}  # seconds; other effects end after 1.2 s at the latest
RATE = audio.RATE

GLOCK, CELESTA, MUSIC_BOX, VIBES, MARIMBA, PIZZ, HARP, TRUMPET, BRASS, KALIMBA, WOODBLOCK, TIMPANI = \
    9, 8, 10, 11, 12, 45, 46, 56, 61, 108, 115, 47


def gesture(notes):
    """notes: (seconds, program, pitch, length in seconds, velocity). At 60 beats a minute a
    second is one quarter note."""
    song = Song(60)
    tracks = {}
    end = 0.0
    for start, program, pitch, length, velocity in notes:
        if program not in tracks:
            t = song.track("fx%d" % program, len(tracks))
            t.program(0, program)
            t.control(0, 7, 110)
            t.control(0, 91, 24)
            tracks[program] = t
        tracks[program].note(start * PPQ, pitch, length * PPQ, velocity)
        end = max(end, start + length)
    return song, int((end + 1.5) * PPQ)


# --- synthesis (mono floats in [-1, 1]) --------------------------------------------------


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(target, clip, at, scale=1.0):
    start = int(at * RATE)
    if len(target) < start + len(clip):
        target.extend([0.0] * (start + len(clip) - len(target)))
    for i, v in enumerate(clip):
        target[start + i] += v * scale


def clink(rng, pitch=1.0, seconds=0.12):
    """A coin's clink: a few inharmonic metal partials that die away fast."""
    partials = [(2960 * pitch, 1.0), (4410 * pitch, 0.7), (6130 * pitch, 0.45), (8340 * pitch, 0.25)]
    n = int(seconds * RATE)
    phases = [rng.random() * 2 * math.pi for _ in partials]
    out = []
    for i in range(n):
        t = i / RATE
        v = 0.0
        for (f, a), ph in zip(partials, phases):
            v += a * math.sin(2 * math.pi * f * t + ph) * math.exp(-t * (28 + f / 500))
        out.append(v * min(1.0, i / 40.0))
    return out


def buzz(freq, seconds):
    """A soft buzzer tone: odd harmonics up to about 2.5 kHz, a quick rise and a gentle fall."""
    n = int(seconds * RATE)
    harmonics = [k for k in range(1, 40, 2) if k * freq < 2500]
    out = []
    for i in range(n):
        t = i / RATE
        v = sum(math.sin(2 * math.pi * freq * k * t) / k for k in harmonics)
        env = min(1.0, t / 0.006) * min(1.0, (seconds - t) / 0.03)
        out.append(v * env)
    return out


def noise_swell(rng, seconds, low_hz, high_hz):
    """Band-limited noise that swells and fades: a soft whoosh."""
    n = int(seconds * RATE)
    lo = hi = 0.0
    a_hi = math.exp(-2 * math.pi * high_hz / RATE)
    a_lo = math.exp(-2 * math.pi * low_hz / RATE)
    out = []
    for i in range(n):
        x = rng.uniform(-1, 1)
        hi = (1 - a_hi) * x + a_hi * hi  # low-pass at high_hz
        lo = (1 - a_lo) * hi + a_lo * lo  # what is below low_hz
        env = math.sin(math.pi * i / n) ** 2
        out.append((hi - lo) * env)
    return out


def tick(rng, seconds=0.012):
    """One soft key tick."""
    n = int(seconds * RATE)
    out = []
    lp = 0.0
    for i in range(n):
        lp = 0.55 * rng.uniform(-1, 1) + 0.45 * lp
        out.append(lp * math.exp(-i / (0.0025 * RATE)))
    return out


def typing_loop(rng):
    """One second of typing: ticks at a lively, uneven pace, silent at both ends so that it
    loops cleanly."""
    out = silence(1.0)
    t = 0.02
    while t < 0.93:
        mix_into(out, tick(rng), t, rng.uniform(0.5, 1.0))
        t += rng.uniform(0.055, 0.11)
    return out[:RATE]


def coins(rng, count, spread):
    out = silence(spread + 0.15)
    for _ in range(count):
        mix_into(out, clink(rng, rng.uniform(0.85, 1.2)), rng.uniform(0, spread), rng.uniform(0.4, 0.8))
    return out


# --- the effects -------------------------------------------------------------------------


def chime(first, second, program=GLOCK):
    return [(0.0, program, first, 0.25, 100), (0.07, program, second, 0.5, 104), (0.07, CELESTA, second + 12, 0.4, 60)]


EFFECTS = {
    # number: (what it is, MIDI notes or None, synthesised layer or None, loudness in dBFS)
    0: ("sale: a bright rising chime with a coin", chime(88, 95), lambda r: coins(r, 1, 0.0), -18.0),
    1: ("sale, tutorial page: celesta chime with a coin", chime(91, 96, CELESTA), lambda r: coins(r, 1, 0.0), -18.0),
    2: ("sale: music-box chime with two coins", chime(86, 93, MUSIC_BOX), lambda r: coins(r, 2, 0.05), -18.0),
    3: ("refusal: soft marimba falling a third", [(0.0, MARIMBA, 76, 0.2, 92), (0.13, MARIMBA, 72, 0.35, 84)], None, -22.0),
    4: ("refusal: pizzicato falling a fourth", [(0.0, PIZZ, 74, 0.2, 96), (0.14, PIZZ, 69, 0.35, 88)], None, -22.0),
    5: ("refusal: kalimba falling a minor third", [(0.0, KALIMBA, 72, 0.2, 96), (0.14, KALIMBA, 69, 0.4, 88)], None, -22.0),
    6: ("a single kalimba pluck", [(0.0, KALIMBA, 76, 0.4, 100)], None, -22.0),
    7: ("refusal buzz: two soft low buzzes", None,
        lambda r: buzz(165, 0.1) + silence(0.05) + buzz(147, 0.14), -22.0),
    8: ("a light wood-block click", [(0.0, WOODBLOCK, 84, 0.1, 96)], None, -22.0),
    9: ("confirm: two marimba notes up a fourth", [(0.0, MARIMBA, 79, 0.12, 96), (0.08, MARIMBA, 84, 0.4, 104)],
        None, -19.0),
    10: ("purchase: coins and a bell chord", [(0.06, GLOCK, 84, 0.6, 100), (0.06, GLOCK, 88, 0.6, 96),
                                              (0.06, GLOCK, 91, 0.6, 96), (0.06, CELESTA, 96, 0.5, 70)],
         lambda r: coins(r, 5, 0.12), -18.0),
    11: ("menu open: a harp run upward with a vibraphone chord",
         [(0.03 * i, HARP, p, 0.6, 80 + 2 * i) for i, p in enumerate([72, 74, 76, 79, 81, 84, 86, 88])] +
         [(0.24, VIBES, p, 0.8, 70) for p in (76, 79, 84)], None, -16.0),
    12: ("a soft whoosh", None, lambda r: noise_swell(r, 0.28, 300, 2800), -26.0),
    13: ("announcement: a short brass fanfare",
         [(0.0, TRUMPET, 67, 0.09, 100), (0.11, TRUMPET, 67, 0.09, 100), (0.22, TRUMPET, 67, 0.09, 104)] +
         [(0.33, BRASS, p, 0.7, 104) for p in (60, 64, 67, 72)] + [(0.33, TIMPANI, 48, 0.5, 90),
                                                                   (0.33, GLOCK, 84, 0.6, 80), (0.33, GLOCK, 91, 0.6, 70)],
         None, -17.0),
}


def to_mono(pcm):
    if pcm.channels == 1:
        return [v / 32768.0 for v in pcm.samples]
    s = pcm.samples
    return [(s[i] + s[i + 1]) / 65536.0 for i in range(0, len(s), 2)]


def normalised(samples):
    top = max((abs(v) for v in samples), default=0.0) or 1.0
    return [v / top for v in samples]


def window_rms(samples, seconds=0.2):
    """The loudness of the loudest stretch of the clip: what a player hears of it."""
    n = max(1, min(len(samples), int(seconds * RATE)))
    squares = [v * v for v in samples]
    total = sum(squares[:n])
    best = total
    for i in range(n, len(squares)):
        total += squares[i] - squares[i - n]
        best = max(best, total)
    return math.sqrt(max(best, 0.0) / n)


def finish(samples, loudness_db, longest=1.2, fade=0.06, loop=False):
    """Trimmed where the sound has died down to 1 % of its peak (or at `longest` seconds),
    faded out, and levelled to the loudness, its peak at most CEILING."""
    if not loop:
        top = max((abs(v) for v in samples), default=0.0)
        last = max((i for i, v in enumerate(samples) if abs(v) > 0.01 * top), default=0)
        samples = samples[: min(last + 1, int(longest * RATE))]
        n = min(len(samples), int(fade * RATE))
        for i in range(n):
            samples[len(samples) - n + i] *= 1 - (i + 1) / n
    top = max((abs(v) for v in samples), default=0.0) or 1.0
    scale = min(10 ** (loudness_db / 20) / (window_rms(samples) or 1.0), 10 ** (CEILING / 20) / top)
    data = array.array("h", (int(round(v * scale * 32767)) for v in samples))
    return audio.Pcm(data, 1)


def build_all(work, wav_dir, sfx_dir, render, encode, quality):
    rng = random.Random(2024)
    clips = {}
    for number, (what, notes, layer, loudness) in sorted(EFFECTS.items()):
        samples = []
        if notes:
            song, end = gesture(notes)
            mid = os.path.join(work, "sfx%d.mid" % number)
            song.save(mid, end)
            samples = to_mono(render(mid, os.path.join(work, "sfx%d-render.wav" % number), 0.6))
            samples = normalised(samples)
        if layer:
            # A synthesised layer sits under a rendered gesture, or is the whole effect.
            mix_into(samples, normalised(layer(rng)), 0.0, 0.2 if notes else 1.0)
        clips[str(number)] = (what, finish(samples, loudness, LONGEST.get(number, 0.9)))
    clips["typing"] = ("the tutorial's typing (loops)", finish(typing_loop(rng), -34.0, loop=True))
    for name, (what, pcm) in clips.items():
        wav = os.path.join(wav_dir or work, "sfx-%s.wav" % name)
        audio.write_wav(wav, pcm)
        if sfx_dir:
            encode(wav, os.path.join(sfx_dir, name + ".ogg"), quality)
        print("sfx %-6s %-52s %5.2f s  rms %6.1f dBFS  peak %6.1f dBFS" % (
            name, what, pcm.seconds, audio.dbfs(audio.rms(pcm)), audio.dbfs(audio.peak(pcm))))
