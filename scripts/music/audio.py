"""16-bit PCM helpers for the music scripts: WAV in and out, peak and loudness, gain,
seamless loop cuts. Standard library only (audioop where the Python still has it)."""
import array
import math
import sys
import warnings
import wave

with warnings.catch_warnings():
    warnings.simplefilter("ignore", DeprecationWarning)
    try:
        import audioop
    except ImportError:  # Python 3.13 and later
        audioop = None

RATE = 44100


class Pcm:
    """Interleaved signed 16-bit samples."""

    def __init__(self, samples, channels, rate=RATE):
        self.samples = samples  # array('h')
        self.channels = channels
        self.rate = rate

    @property
    def frames(self):
        return len(self.samples) // self.channels

    @property
    def seconds(self):
        return self.frames / self.rate

    def slice(self, start, end):
        c = self.channels
        return Pcm(self.samples[start * c:end * c], c, self.rate)


def read_wav(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise ValueError(path + ": not 16-bit")
        data = array.array("h")
        data.frombytes(w.readframes(w.getnframes()))
        if sys.byteorder == "big":
            data.byteswap()
        return Pcm(data, w.getnchannels(), w.getframerate())


def write_wav(path, pcm):
    data = array.array("h", pcm.samples)
    if sys.byteorder == "big":
        data.byteswap()
    with wave.open(path, "wb") as w:
        w.setnchannels(pcm.channels)
        w.setsampwidth(2)
        w.setframerate(pcm.rate)
        w.writeframes(data.tobytes())


def peak(pcm):
    if not pcm.samples:
        return 0
    if audioop:
        return audioop.max(pcm.samples.tobytes(), 2)
    return max(abs(min(pcm.samples)), abs(max(pcm.samples)))


def rms(pcm):
    if not pcm.samples:
        return 0.0
    if audioop:
        return float(audioop.rms(pcm.samples.tobytes(), 2))
    return math.sqrt(sum(s * s for s in pcm.samples) / len(pcm.samples))


def dbfs(value):
    return 20 * math.log10(value / 32768.0) if value > 0 else float("-inf")


def gain(pcm, factor):
    if audioop:
        data = array.array("h")
        data.frombytes(audioop.mul(pcm.samples.tobytes(), 2, factor))
    else:
        data = array.array("h", (max(-32768, min(32767, int(round(s * factor)))) for s in pcm.samples))
    return Pcm(data, pcm.channels, pcm.rate)


def loop_cut(render, start, length, fade):
    """One seamless loop from a render of the loop played several times over: the copy at
    `start`, whose first `fade` frames blend in from the copy after it, so that the end of
    the cut runs on into its own beginning exactly as the render ran on."""
    c = render.channels
    cut = render.samples[start * c:(start + length) * c]
    after = render.samples[(start + length) * c:(start + length + fade) * c]
    for i in range(min(fade, len(after) // c)):
        w = i / fade
        for ch in range(c):
            k = i * c + ch
            cut[k] = int(round(after[k] * (1 - w) + cut[k] * w))
    return Pcm(cut, c, render.rate)


def seam_jump(pcm):
    """How far the loop jumps where it wraps, against the largest step inside it (both in
    samples of the first channel); a jump no larger than the steps inside does not click."""
    c = pcm.channels
    s = pcm.samples
    largest = 0
    for ch in range(c):
        mono = s[ch::c]
        if audioop:
            # The largest step: the peak of the difference signal.
            a = array.array("h", mono[1:])
            b = array.array("h", mono[:-1])
            diff = audioop.add(a.tobytes(), audioop.mul(b.tobytes(), 2, -1.0), 2)
            largest = max(largest, audioop.max(diff, 2))
        else:
            largest = max(largest, max(abs(mono[i] - mono[i - 1]) for i in range(1, len(mono))))
    jump = max(abs(s[ch] - s[len(s) - c + ch]) for ch in range(c))
    return jump, largest


def limit_and_gain(pcm, factor, ceiling, block=256, release_db=0.04, attack_db=1.0):
    """Multiplies by `factor` and holds the peaks at `ceiling` (a sample value) with a
    smooth gain that looks ahead a few blocks. The loop is treated as a circle, so the gain
    at its end runs on into the gain at its start."""
    c = pcm.channels
    s = pcm.samples
    step = block * c
    count = (len(s) + step - 1) // step
    required = []
    for i in range(count):
        part = s[i * step:(i + 1) * step]
        p = (audioop.max(part.tobytes(), 2) if audioop else max(abs(v) for v in part)) * factor
        required.append(min(1.0, ceiling / p) if p > 0 else 1.0)
    release = 10 ** (release_db / 20)
    attack = 10 ** (attack_db / 20)
    g = list(required)
    for _ in range(2):  # twice round the circle
        for i in range(count):
            g[i] = min(required[i], g[i - 1] * release)
        for i in range(count - 1, -1, -1):
            g[i] = min(g[i], g[(i + 1) % count] * attack)
    out = array.array("h")
    for i in range(count):
        part = s[i * step:(i + 1) * step]
        a, b = g[i], g[(i + 1) % count]
        if a == 1.0 and b == 1.0:
            if audioop:
                chunk = array.array("h")
                chunk.frombytes(audioop.mul(part.tobytes(), 2, factor))
            else:
                chunk = array.array("h", (max(-32768, min(32767, int(round(v * factor)))) for v in part))
        else:
            n = len(part) // c
            chunk = array.array("h", bytes(2 * len(part)))
            for f in range(n):
                k = factor * (a + (b - a) * f / n)
                for ch in range(c):
                    v = part[f * c + ch] * k
                    v = max(-ceiling, min(ceiling, v))
                    chunk[f * c + ch] = int(round(v))
        out.extend(chunk)
    return Pcm(out, c, pcm.rate)
