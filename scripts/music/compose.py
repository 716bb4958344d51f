"""Turns a piece's description (key, tempo, chord progressions, form, parts) into MIDI.

Each part has a role: a melody built from motifs that are repeated, sequenced and closed
with cadences; a bass line; chord accompaniment (strummed, broken, off-beat, sustained);
drums. Everything is decided by the piece's seed, so a piece always comes out the same.
"""
import random

from midi import PPQ, Song
from theory import parse_chord, scale_pitches, nearest, chord_pitches, voicing, guitar_voicing, pitch_class

S16 = PPQ // 4  # ticks per sixteenth

# Two-bar melody rhythms on a sixteenth grid: "x" starts a note, "-" holds it, "." rests.
RHYTHMS = {
    (4, "busy"): [
        "x-x-x-x-x---x---x-x-x-x-x-------",
        "x--x--x-x---x-x-x--x--x-x-------",
        "x---x-x-x-x-x---x---x-x-x-------",
        "..x-x-x-x---x-x-x-------x-x-x---",
        "x-x-x---x-x-x---x-x-x-x-x-------",
        "x--x--x-x-x-x---x--x--x---------",
        "x-xxx---x-x-x---x-xxx---x-------",
        "x---x-x-x--x--x-x---x-x-x-------",
    ],
    (4, "medium"): [
        "x---x---x-x-x---x---x---x-------",
        "x-----x-x---x---x-----x-x-------",
        "x--x--x-x-------x--x--x-x-------",
        "..x-x-x-x-------x---x---x-------",
        "x---x-x-x---x---x-------x-------",
        "x-----x---x-x---x-----x-x-------",
        "x---x---x--x--x-x-----------....",
        "x-x-x---x-------x-x-x---x-------",
    ],
    (4, "slow"): [
        "x-------x---x---x---------------",
        "x-----x-x-------x-------x-------",
        "x---x---x-------x-----------....",
        "x-------x-------x---x---x-------",
        "....x---x---x---x---------------",
        "x-----x-x---x---x---------------",
    ],
    (3, "busy"): [
        "x---x-x-x-x-x-----------",
        "x-x-x---x---x-----x-x---",
        "x-----x-x---x-x-x-x-----",
        "x---x---x-x-x---x-------",
        "....x-x-x---x-x-x-------",
    ],
    (3, "medium"): [
        "x---x---x---x-----------",
        "x-----x-x---x-------x---",
        "x---x---x---x---x-------",
        "....x---x---x-----------",
        "x-----x---x-x-----------",
    ],
    (3, "slow"): [
        "x-------x---x-----------",
        "x-----------x---x---x---",
        "x---x-------x-----------",
    ],
}

# The last bar of a phrase that ends on a held note.
CADENCE_BARS = {
    4: ["x---------------", "x-------x-------", "x-x-x-----------", "x---x-----------"],
    3: ["x-----------", "x-------x---", "x---x-------"],
}

STEP_WEIGHTS = {-3: 0.6, -2: 2.0, -1: 5.0, 0: 1.2, 1: 5.0, 2: 2.0, 3: 0.8, 4: 0.3}


def parse_rhythm(text):
    """(start, length) in sixteenths of every note of a rhythm string."""
    notes = []
    for i, c in enumerate(text):
        if c == "x":
            notes.append([i, 1])
        elif c == "-" and notes and notes[-1][0] + notes[-1][1] == i:
            notes[-1][1] += 1
    return [tuple(n) for n in notes]


class Bar:
    def __init__(self, index, label, occurrence, bar_in_section, section_length, chords):
        self.index = index
        self.label = label
        self.occurrence = occurrence
        self.bar_in_section = bar_in_section
        self.section_length = section_length
        self.chords = chords  # [(start sixteenth in the bar, Chord)]

    def chord_at(self, s16):
        current = self.chords[0][1]
        for start, chord in self.chords:
            if start <= s16:
                current = chord
        return current

    def segments(self, bar16):
        """(start, end, chord) in sixteenths of the bar."""
        out = []
        for i, (start, chord) in enumerate(self.chords):
            end = self.chords[i + 1][0] if i + 1 < len(self.chords) else bar16
            out.append((start, end, chord))
        return out


class Piece:
    """A looping piece of music. sections maps a label to its bars of chords ("I vi" is two
    chords in one bar); form is the order of the sections in one loop."""

    def __init__(self, number, title, mood, bpm, key, mode, sections, form, parts, meter=4, swing=0.0,
                 seed=None, melody_density="medium", reverb=None):
        self.number = number
        self.title = title
        self.mood = mood
        self.bpm = bpm
        self.key = pitch_class(key)
        self.mode = mode
        self.meter = meter
        self.swing = swing
        self.sections = sections
        self.form = form
        self.parts = parts
        self.seed = number * 7919 if seed is None else seed
        self.melody_density = melody_density
        self.reverb = reverb or {}
        self.bar16 = 4 * meter
        self.bars = self._plan()

    def _plan(self):
        bars = []
        seen = {}
        for label in self.form:
            occurrence = seen.get(label, 0)
            seen[label] = occurrence + 1
            rows = self.sections[label]
            for i, row in enumerate(rows):
                symbols = row.split()
                step = self.bar16 // len(symbols)
                chords = [(j * step, parse_chord(sym, self.key)) for j, sym in enumerate(symbols)]
                bars.append(Bar(len(bars), label, occurrence, i, len(rows), chords))
        return bars

    @property
    def loop_ticks(self):
        return len(self.bars) * self.bar16 * S16

    @property
    def loop_seconds(self):
        return len(self.bars) * self.meter * 60.0 / self.bpm

    def tick(self, bar, s16, swing=True):
        """Tick of a sixteenth in a bar; off-beat eighths are delayed by the swing."""
        t = (bar * self.bar16 + s16) * S16
        if swing and self.swing and s16 % 4 == 2:
            t += int(self.swing * 2 * S16)
        return t

    def events(self):
        """Every part's notes in one loop: {part: [(tick, pitch, length, velocity)]}."""
        out = {}
        for part in self.parts:
            if part.role == "double":
                source = next(p for p in self.parts if p.channel == part.source)
                out[part] = [(t + 4, pitch + 12 * part.octave, length, vel * part.velocity / 100.0)
                             for t, pitch, length, vel in out[source]]
                continue
            rng = random.Random(self.seed * 31 + part.channel)
            out[part] = GENERATORS[part.role](self, part, rng)
        return out

    def write(self, path, copies=3):
        """Writes the loop `copies` times in a row (the renderer cuts one seamless copy)."""
        song = Song(self.bpm, self.meter)
        for part, events in self.events().items():
            channel = 9 if part.role == "drums" else part.channel
            track = song.track(part.role, channel)
            if part.role == "drums":
                track.program(0, part.program, drums=True)
            else:
                track.program(0, part.program)
            volume, velocity_scale = part.level()
            track.control(0, 7, volume)
            track.control(0, 10, part.pan)
            track.control(0, 91, part.reverb)
            track.control(0, 93, part.chorus)
            for copy in range(copies):
                offset = copy * self.loop_ticks
                for t, pitch, length, vel in events:
                    track.note(t + offset, pitch, length, vel * velocity_scale)
        song.save(path, copies * self.loop_ticks + 4 * PPQ * 4)


class Part:
    def __init__(self, role, program, channel, style="", volume=100, pan=64, reverb=40, chorus=0,
                 low=None, high=None, sections=None, velocity=90, gate=0.9, octave=0, source=None, gain=0.0):
        self.role = role
        self.program = program
        self.channel = channel
        self.style = style
        self.volume = volume
        self.pan = pan
        self.reverb = reverb
        self.chorus = chorus
        self.low = low
        self.high = high
        self.sections = sections  # labels it plays in, or None for all
        self.velocity = velocity
        self.gate = gate
        self.octave = octave
        self.source = source  # a doubling part copies the notes of the part on this channel
        self.gain = gain  # dB on top of volume and velocity: the mix's balance

    def level(self):
        """The channel volume and a velocity factor that give the part its gain in dB. Both
        follow the General MIDI curve (40 log10 of the value), the volume as far as it goes."""
        wanted = self.volume * 10 ** (self.gain / 40)
        volume = max(1, min(127, int(round(wanted))))
        return volume, wanted / volume if wanted > 127 else 1.0

    def plays(self, bar):
        return self.sections is None or bar.label in self.sections


def humanise(rng, t, amount=6):
    return max(0, t + rng.randint(-amount, amount)) if t > 0 else t


# --- melody -----------------------------------------------------------------------------


class Motif:
    def __init__(self, rhythm, steps):
        self.rhythm = rhythm
        self.steps = steps


def make_steps(rng, count, bias):
    steps = [0]
    pos = 0
    last = 0
    for _ in range(count - 1):
        weights = dict(STEP_WEIGHTS)
        if abs(last) >= 3:  # a leap is followed by a step back
            weights = {(-1 if last > 0 else 1): 5.0, (-2 if last > 0 else 2): 2.0}
        if bias:
            for k in list(weights):
                if k * bias > 0:
                    weights[k] *= 1.6
        choices = [k for k in weights if -5 <= pos + k <= 6]
        step = rng.choices(choices, [weights[k] for k in choices])[0]
        pos += step
        last = step
        steps.append(pos)
    return steps


def new_motif(piece, rng, density):
    rhythm = parse_rhythm(rng.choice(RHYTHMS[(piece.meter, density)]))
    bias = rng.choice([1, -1, 0, 1])
    return Motif(rhythm, make_steps(rng, len(rhythm), bias))


def cadence_motif(piece, rng, motif):
    """The motif's first bar, then a bar that comes to rest on a held note."""
    bar = piece.bar16
    first = [n for n in motif.rhythm if n[0] < bar]
    first = [(s, min(length, bar - s)) for s, length in first]
    tail = [(bar + s, length) for s, length in parse_rhythm(rng.choice(CADENCE_BARS[piece.meter]))]
    rhythm = first + tail
    steps = motif.steps[: len(first)]
    pos = steps[-1] if steps else 0
    for _ in tail:
        pos += rng.choice([-1, -1, 1, -2])
        steps.append(pos)
    return Motif(rhythm, steps)


def realise(piece, part, motif, bars, start_degree, scale, rng, ending=None):
    """Notes (tick, pitch, length, velocity) of a motif over two bars."""
    notes = []
    low, high = part.low, part.high
    previous = None
    count = len(motif.rhythm)
    for i, ((s16, length), step) in enumerate(zip(motif.rhythm, motif.steps)):
        bar = bars[min(s16 // piece.bar16, len(bars) - 1)]
        in_bar = s16 % piece.bar16
        chord = bar.chord_at(in_bar)
        degree = max(0, min(len(scale) - 1, start_degree + step))
        pitch = scale[degree]
        tones = chord_pitches(chord, low - 12, high + 12)
        beat = in_bar % 4 == 0
        strong = in_bar == 0 or any(in_bar == c for c, _ in bar.chords) or length >= 4 or \
            (piece.meter == 4 and in_bar == 8)
        last = i == count - 1
        if last and ending == "tonic":
            pitch = nearest([p for p in range(low, high + 1) if p % 12 == piece.key] or tones, pitch)
        elif last and ending == "open":
            third_fifth = [p for p in tones if p % 12 in (chord.third(), chord.fifth())]
            pitch = nearest(third_fifth or tones, pitch)
        elif strong:
            pitch = nearest(tones, pitch)
        else:
            close = [p for p in tones if 0 < abs(p - pitch) <= 1]
            if close and (length >= 3 or beat):
                pitch = close[0]
        while pitch > high:
            pitch -= 12
        while pitch < low:
            pitch += 12
        if previous is not None and abs(pitch - previous) > 9:
            pitch += -12 if pitch > previous else 12
            if not low <= pitch <= high:
                pitch += 12 if pitch < low else -12
        previous = pitch
        accent = 10 if in_bar == 0 else (4 if beat else 0)
        velocity = part.velocity + accent + rng.randint(-5, 5)
        t = piece.tick(bars[0].index, s16)
        gate = part.gate if not last else 0.97
        notes.append((humanise(rng, t), pitch, length * S16 * gate, velocity))
    return notes


def melody(piece, part, rng):
    scale = scale_pitches(piece.key, piece.mode)
    centre = (part.low + part.high) // 2
    centre_degree = scale.index(nearest(scale, centre))
    density = part.style or piece.melody_density
    motifs = {}
    events = []
    bars = piece.bars
    i = 0
    while i < len(bars):
        bar = bars[i]
        if not part.plays(bar) or i + 1 >= len(bars):
            i += 2
            continue
        label = bar.label
        if label not in motifs:
            a = new_motif(piece, rng, density)
            b = new_motif(piece, rng, density)
            motifs[label] = {"a": a, "b": b, "ca": cadence_motif(piece, rng, a), "cb": cadence_motif(piece, rng, b),
                             "shift": rng.choice([1, 2, -1, 2, 3]), "lift": rng.choice([0, 2, 3])}
        m = motifs[label]
        unit = bar.bar_in_section // 2  # which two-bar unit of the section
        units = bar.section_length // 2
        next_label = bars[i + 2].label if i + 2 < len(bars) else piece.form[0]
        ending = None
        if unit == units - 1:
            # The section's last unit comes to rest: on the tonic before another section or
            # at the loop's end, else open (a repeat follows).
            final = next_label != label or bar.occurrence % 2 == 1 or i + 2 >= len(bars)
            motif, ending, start = (m["cb"] if units >= 4 else m["ca"]), ("tonic" if final else "open"), centre_degree
        elif units >= 4 and unit % 4 == 3:
            motif, ending, start = m["ca"], "open", centre_degree + m["lift"]
        else:
            kind = ["a", "a2", "b"][unit % 4]
            if kind == "a":
                motif, start = m["a"], centre_degree
            elif kind == "a2":
                motif, start = m["a"], centre_degree + m["shift"]
            else:
                motif, start = m["b"], centre_degree + m["lift"]
        events += realise(piece, part, motif, bars[i:i + 2], start, scale, rng, ending)
        i += 2
    return events


# --- bass -------------------------------------------------------------------------------


def bass_root(chord, low):
    return low + ((chord.bass - low) % 12)


def bass(piece, part, rng):
    events = []
    low = part.low or 33
    style = part.style
    bars = piece.bars
    for bi, bar in enumerate(bars):
        if not part.plays(bar):
            continue
        segs = bar.segments(piece.bar16)
        next_bar = bars[(bi + 1) % len(bars)]
        next_root = bass_root(next_bar.chords[0][1], low)
        for si, (start, end, chord) in enumerate(segs):
            root = bass_root(chord, low)
            fifth = root + ((chord.fifth() - root) % 12)
            if fifth - root > 7:
                fifth -= 12
            third = root + ((chord.third() - root) % 12)
            following = bass_root(segs[si + 1][2], low) if si + 1 < len(segs) else next_root
            notes = []  # (s16, len16, pitch, accent)
            span = end - start
            if style == "walk":
                beats = span // 4
                line = [root]
                options = [third, fifth, root + 12 if root + 12 <= low + 19 else fifth]
                for b in range(1, beats):
                    if b == beats - 1:
                        line.append(following + rng.choice([-1, 1, -2 if following - 2 >= low else 1]))
                    else:
                        line.append(rng.choice(options))
                notes = [(start + 4 * k, 4, p, 8 if k == 0 else 0) for k, p in enumerate(line)]
            elif style == "two":
                notes = [(start, min(span, 8) - 1, root, 10)]
                if span >= 12:
                    notes.append((start + 8, span - 9, fifth, 0))
            elif style == "rootfifth":
                for k in range(0, span, 8):
                    notes.append((start + k, 3, root if (k // 8) % 2 == 0 else fifth, 8))
            elif style == "eighths":
                for k in range(0, span, 2):
                    p = root + (12 if k % 8 == 6 and rng.random() < 0.5 else 0)
                    notes.append((start + k, 2, p, 8 if k % 4 == 0 else -6))
            elif style == "octaves":
                for k in range(0, span, 2):
                    notes.append((start + k, 2, root + (12 if k % 4 == 2 else 0), 6 if k % 4 == 0 else -4))
            elif style == "bossa":
                for k in range(0, span, 8):
                    notes.append((start + k, 5, root if k == 0 else fifth, 6))
                    notes.append((start + k + 6, 2, fifth if k == 0 else root, -4))
            elif style == "reggae":
                notes = [(start, 5, root, 8), (start + 6, 2, fifth, -4)]
                if span >= 16:
                    notes += [(start + 8, 3, root, 2), (start + 12, 2, third, -6), (start + 14, 2, fifth, -6)]
            elif style == "waltz":
                notes = [(start, 4, root, 8)]
                if span >= 12 and rng.random() < 0.3:
                    notes.append((start + 8, 3, fifth, -8))
            elif style == "pedal":
                notes = [(start, span, root, 0)]
            elif style == "half":
                for k in range(0, span, 8):
                    p = root if k == 0 else (fifth if rng.random() < 0.6 else root + 12)
                    notes.append((start + k, min(8, span - k) - 1, p, 6 if k == 0 else 0))
            elif style == "funk":
                pattern = [(0, 3, root, 10), (3, 1, root + 12, -10), (6, 2, root, 0), (10, 2, fifth, -4),
                           (12, 1, root, 2), (14, 2, following - 1 if following > low else fifth, -6)]
                notes = [(start + s, length, p, a) for s, length, p, a in pattern if s < span]
            elif style == "synth":
                for k in range(0, span, 2):
                    notes.append((start + k, 1.6, root + (12 if k % 8 == 6 else 0), 6 if k % 4 == 0 else -2))
            else:
                raise ValueError("unknown bass style " + style)
            for s16, length, pitch, accent in notes:
                t = piece.tick(bar.index, s16)
                events.append((humanise(rng, t, 4), pitch, length * S16 * part.gate, part.velocity + accent +
                               rng.randint(-4, 4)))
    return events


# --- chords -----------------------------------------------------------------------------

COMP_PATTERNS = {
    # (16th steps, accent string): "x" chord, "u" up-strum (lighter), "." nothing
    "strum": "x.x.u.xux.x.u.xu",
    "strum2": "x...x.u.x.u.x.u.",
    "island": "x..u..x.u.x.u..u",
    "offbeat": "..x...x...x...x.",
    "skank": "....x.......x...",
    "pulse": "x.x.x.x.x.x.x.x.",
    "bossa": "x..x..x...x..x..",
    "block": "x.......x.......",
    "whole": "x...............",
    "push": "x.........x.....",
    "stab": "..x...x.x..x..x.",
    "charleston": "x.....x.........",
    "waltz": "....x...x...",
    "waltz1": "x...x...x...",
    "whole3": "x...........",
}


def comp(piece, part, rng):
    events = []
    style = part.style
    pattern = COMP_PATTERNS[style.split("-")[0]]
    low, high = part.low or 52, part.high or 72
    previous = None
    for bar in piece.bars:
        if not part.plays(bar):
            continue
        for start, end, chord in bar.segments(piece.bar16):
            strum = style.startswith(("strum", "island"))
            if strum:
                notes = guitar_voicing(chord, low, high)
            else:
                notes = voicing(chord, low, high, previous, size=4)
                previous = notes
            steps = [k for k in range(start, end) if pattern[k % len(pattern)] != "."]
            for k in steps:
                mark = pattern[k % len(pattern)]
                # Each hit lasts until the next one (or the chord's end), shortened by the gate.
                later = [q for q in steps if q > k]
                length = (later[0] if later else end) - k
                if style in ("offbeat", "skank", "stab"):
                    length = min(length, 1.5)
                accent = 8 if k % piece.bar16 == 0 else (0 if mark == "x" else -14)
                base_t = piece.tick(bar.index, k)
                order = notes if mark != "u" else list(reversed(notes))
                for n, pitch in enumerate(order):
                    delay = n * (14 if strum else 0) + rng.randint(0, 4)
                    vel = part.velocity + accent + rng.randint(-5, 5) - (n * 2 if strum else 0)
                    events.append((base_t + delay, pitch, length * S16 * part.gate, vel))
    return events


def arp(piece, part, rng):
    """Broken chords: up-and-down eighths or sixteenths through a voicing."""
    events = []
    step = 2 if "8" in part.style else (1 if "16" in part.style else 4)
    shape = part.style.split("-")[0]
    low, high = part.low or 55, part.high or 79
    previous = None
    for bar in piece.bars:
        if not part.plays(bar):
            continue
        for start, end, chord in bar.segments(piece.bar16):
            notes = voicing(chord, low, high, previous, size=3)
            previous = notes
            ladder = notes + [notes[0] + 12]
            if shape == "updown":
                order = ladder + list(reversed(ladder[1:-1]))
            elif shape == "down":
                order = list(reversed(ladder))
            elif shape == "alberti":
                order = [notes[0], notes[2], notes[1], notes[2]]
            else:
                order = ladder
            for n, k in enumerate(range(start, end, step)):
                t = piece.tick(bar.index, k)
                accent = 8 if k % piece.bar16 == 0 else 0
                events.append((humanise(rng, t, 3), order[n % len(order)], step * S16 * part.gate * 1.6,
                               part.velocity + accent + rng.randint(-6, 4)))
    return events


def pad(piece, part, rng):
    """Sustained chords, voice-led, one per chord change."""
    events = []
    low, high = part.low or 55, part.high or 76
    previous = None
    for bar in piece.bars:
        if not part.plays(bar):
            continue
        for start, end, chord in bar.segments(piece.bar16):
            notes = voicing(chord, low, high, previous, size=4)
            previous = notes
            t = piece.tick(bar.index, start, swing=False)
            for pitch in notes:
                events.append((t, pitch, (end - start) * S16 - 8, part.velocity + rng.randint(-3, 3)))
    return events


# --- drums ------------------------------------------------------------------------------

KICK, SNARE, SIDE, CLAP, HAT, PEDAL, OPEN, CRASH, RIDE, TAMB, SHAKER, COWBELL = 36, 38, 37, 39, 42, 44, 46, 49, 51, 54, 82, 56
CLAVES, WOOD_HI, WOOD_LO, BONGO_HI, BONGO_LO, CONGA_HI, CONGA_LO, TRIANGLE, CABASA, BELL = 75, 76, 77, 60, 61, 63, 64, 81, 69, 53
TOMS = [50, 48, 47, 45, 43, 41]

# Per style: instrument -> one bar on a sixteenth grid; "X" accent, "x" hit, "o" soft.
DRUMS = {
    "pop": {KICK: "x.....x.x.......", SNARE: "....x.......x...", HAT: "x.o.x.o.x.o.x.o.", TAMB: "....o.......o..."},
    "pop2": {KICK: "x.......x.x.....", SNARE: "....x.......x..o", HAT: "xoxoxoxoxoxoxoxo"},
    "shuffle": {KICK: "x.......x.......", SNARE: "....x.......x...", RIDE: "x.o.x.o.x.o.x.o.", PEDAL: "....x.......x..."},
    "bossa": {KICK: "x..x..x.x..x..x.", SIDE: "x..x..x...x..x..", SHAKER: "xoooxoooxoooxooo"},
    "swing": {RIDE: "x...x.ox..x.x.ox", PEDAL: "....x.......x...", KICK: "o.......o.......", SNARE: ".......o.......o"},
    "brush": {SNARE: "o.o.o.o.o.o.o.o.", PEDAL: "....x.......x...", KICK: "o.......o......."},
    "country": {KICK: "x.......x.......", SNARE: "....x.......x...", HAT: "x.x.x.x.x.x.x.x.", SHAKER: "oxoxoxoxoxoxoxox"},
    "onedrop": {SIDE: "........x.......", KICK: "........x.......", HAT: "x.o.x.o.x.o.x.o.", CABASA: "..o...o...o...o."},
    "calypso": {KICK: "x..x..x.x..x..x.", SIDE: "....x.......x...", CONGA_HI: "..x...xo..x...xo", CONGA_LO: "x.....x.x.......",
                SHAKER: "xoxoxoxoxoxoxoxo"},
    "eighties": {KICK: "x.......x.x.....", CLAP: "....x.......x...", SNARE: "....x.......x...", HAT: "xoxoxoxoxoxoxoxo"},
    "disco": {KICK: "x...x...x...x...", CLAP: "....x.......x...", OPEN: "..x...x...x...x.", HAT: "x...x...x...x..."},
    "lofi": {KICK: "x......x..x.....", SIDE: "....x.......x...", SHAKER: "o.o.o.o.o.o.o.o.", HAT: "..o...o...o...o."},
    "soft": {SHAKER: "o.o.o.o.o.o.o.o.", KICK: "x.......x......."},
    "spooky": {KICK: "x.....x.x.......", SNARE: "....x.......x...", WOOD_LO: "x..x..x...x..x..", TAMB: "..o...o...o...o."},
    "march": {KICK: "x.......x.......", SNARE: "....x..ox...x.oo", HAT: "x.x.x.x.x.x.x.x.", TAMB: "....x.......x..."},
    "waltz": {KICK: "x...........", HAT: "....o...o...", TRIANGLE: "x..........."},
    "waltz2": {KICK: "x...........", SNARE: "....o...o...", SHAKER: "o.o.o.o.o.o."},
    "skip": {},
}


def drums(piece, part, rng):
    events = []
    style = part.style
    pattern = DRUMS[style]
    bars = piece.bars
    for bi, bar in enumerate(bars):
        if not part.plays(bar):
            continue
        section_start = bar.bar_in_section == 0
        fill = bar.bar_in_section == bar.section_length - 1 and style not in ("soft", "waltz", "brush", "lofi")
        for instrument, line in pattern.items():
            for k in range(piece.bar16):
                c = line[k % len(line)]
                if c == ".":
                    continue
                if fill and k >= piece.bar16 - 4 and instrument in (HAT, RIDE, SNARE, OPEN, SIDE, CLAP):
                    continue
                vel = {"X": 112, "x": 96, "o": 62}[c]
                if instrument in (SHAKER, CABASA, TAMB):
                    vel -= 18
                t = piece.tick(bar.index, k)
                events.append((humanise(rng, t, 4), instrument, S16, vel + rng.randint(-6, 6)))
        if section_start and style not in ("soft", "lofi", "brush", "skip") and "nocrash" not in (part.sections or ""):
            events.append((piece.tick(bar.index, 0), CRASH, PPQ, 84))
        if fill:
            toms = TOMS if style != "eighties" else [50, 47, 45, 41]
            for n, k in enumerate(range(piece.bar16 - 4, piece.bar16)):
                t = piece.tick(bar.index, k)
                events.append((t, toms[(n * len(toms)) // 4], S16, 90 + n * 4))
    return events


GENERATORS = {"melody": melody, "bass": bass, "comp": comp, "arp": arp, "pad": pad, "drums": drums}
