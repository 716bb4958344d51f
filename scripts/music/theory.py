"""Keys, scales, chord symbols and voicings for the music scripts."""

SCALES = {
    "major": [0, 2, 4, 5, 7, 9, 11],
    "minor": [0, 2, 3, 5, 7, 8, 10],
    "harmonic": [0, 2, 3, 5, 7, 8, 11],
    "dorian": [0, 2, 3, 5, 7, 9, 10],
    "mixolydian": [0, 2, 4, 5, 7, 9, 10],
    "lydian": [0, 2, 4, 6, 7, 9, 11],
}

NOTE_NAMES = {"C": 0, "C#": 1, "Db": 1, "D": 2, "D#": 3, "Eb": 3, "E": 4, "F": 5, "F#": 6, "Gb": 6,
              "G": 7, "G#": 8, "Ab": 8, "A": 9, "A#": 10, "Bb": 10, "B": 11}

ROMAN = [("VII", 11), ("III", 4), ("VI", 9), ("IV", 5), ("II", 2), ("V", 7), ("I", 0)]

# Suffix -> (intervals above the root, or None to keep the triad, extra tones).
SUFFIXES = [
    ("maj9", None, [11, 14]),
    ("maj7", None, [11]),
    ("m7b5", [0, 3, 6], [10]),
    ("dim7", [0, 3, 6], [9]),
    ("dim", [0, 3, 6], []),
    ("aug", [0, 4, 8], []),
    ("sus4", [0, 5, 7], []),
    ("sus2", [0, 2, 7], []),
    ("add9", None, [14]),
    ("13", None, [10, 21]),
    ("9", None, [10, 14]),
    ("7", None, [10]),
    ("6", None, [9]),
    ("", None, []),
]


def pitch_class(name):
    return NOTE_NAMES[name]


class Chord:
    """A chord: its root pitch class, intervals above the root, and the bass pitch class."""

    def __init__(self, symbol, root, intervals, bass):
        self.symbol = symbol
        self.root = root
        self.intervals = intervals
        self.bass = bass

    @property
    def tones(self):
        """Pitch classes of the chord."""
        return sorted({(self.root + i) % 12 for i in self.intervals})

    @property
    def triad(self):
        return sorted({(self.root + i) % 12 for i in self.intervals[:3]})

    def fifth(self):
        return (self.root + self.intervals[2]) % 12

    def third(self):
        return (self.root + self.intervals[1]) % 12

    def __repr__(self):
        return self.symbol


def parse_chord(symbol, key):
    """A chord from a roman-numeral symbol in a key ("I", "vi7", "bVIImaj7", "V7/3", "iv6")."""
    s = symbol
    bass_spec = None
    if "/" in s:
        s, bass_spec = s.split("/", 1)
    shift = 0
    while s and s[0] in "b#":
        shift += -1 if s[0] == "b" else 1
        s = s[1:]
    numeral = None
    for name, offset in ROMAN:
        if s.upper().startswith(name):
            numeral = (name, offset)
            break
    if numeral is None:
        raise ValueError("bad chord symbol " + symbol)
    name, offset = numeral
    minor = s[: len(name)].islower()
    rest = s[len(name):]
    for suffix, base, extra in SUFFIXES:
        if rest == suffix:
            triad = base if base is not None else ([0, 3, 7] if minor else [0, 4, 7])
            intervals = triad + extra
            break
    else:
        raise ValueError("bad chord suffix " + symbol)
    root = (key + offset + shift) % 12
    bass = root
    if bass_spec == "3":
        bass = (root + intervals[1]) % 12
    elif bass_spec == "5":
        bass = (root + intervals[2]) % 12
    elif bass_spec == "b7":
        bass = (root + 10) % 12
    elif bass_spec:
        raise ValueError("bad bass in " + symbol)
    return Chord(symbol, root, intervals, bass)


def scale_pitches(key, mode, low=24, high=108):
    pcs = {(key + i) % 12 for i in SCALES[mode]}
    return [p for p in range(low, high + 1) if p % 12 in pcs]


def nearest(pitches, target):
    return min(pitches, key=lambda p: (abs(p - target), p))


def chord_pitches(chord, low, high):
    tones = set(chord.tones)
    return [p for p in range(low, high + 1) if p % 12 in tones]


def voicing(chord, low, high, previous=None, size=4):
    """A close voicing of the chord within [low, high], moving little from the previous one."""
    tones = chord.tones
    if len(tones) > size:
        # Leave out the fifth first, then the root (the bass plays it).
        drop = [chord.fifth(), chord.root]
        for d in drop:
            if len(tones) > size and d in tones:
                tones = [t for t in tones if t != d]
    candidates = []
    for start in range(low, high + 1):
        if start % 12 not in tones:
            continue
        notes = [start]
        for t in tones:
            if t == start % 12:
                continue
            p = start + ((t - start) % 12)
            notes.append(p)
        notes.sort()
        if notes[-1] <= high:
            candidates.append(notes)
    if not candidates:
        return [low + ((t - low) % 12) for t in tones]
    centre = (low + high) / 2
    if previous:
        def cost(v):
            return sum(min(abs(p - q) for q in previous) for p in v) + 0.1 * abs(sum(v) / len(v) - centre)
    else:
        def cost(v):
            return abs(sum(v) / len(v) - centre)
    return min(candidates, key=cost)


def guitar_voicing(chord, low=40, high=76):
    """A spread voicing like a strummed open guitar chord: bass, then tones upward."""
    bass = low + ((chord.bass - low) % 12)
    notes = [bass]
    order = [chord.fifth(), chord.root, chord.third()] + [t for t in chord.tones if t not in (chord.root, chord.third(), chord.fifth())]
    p = bass
    i = 0
    while len(notes) < 6 and i < 12:
        t = order[i % len(order)]
        q = p + 1 + ((t - p - 1) % 12)
        if q > high:
            break
        if q - p >= 3 or len(notes) > 3:
            notes.append(q)
            p = q
        i += 1
    return notes
