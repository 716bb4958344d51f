"""A small Standard MIDI File writer (format 1), written for our music scripts.

A Song holds tracks of timed events in ticks; save() writes the bytes. Only what the
pieces need: tempo, time signature, program and bank changes, controllers, pitch bend,
notes.
"""
import struct

PPQ = 480  # ticks per quarter note


def _varlen(value):
    """MIDI variable-length quantity."""
    if value < 0:
        raise ValueError("negative delta time")
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name, channel):
        self.name = name
        self.channel = channel
        self.events = []  # (tick, order, bytes): order sorts events at one tick

    def _add(self, tick, order, data):
        self.events.append((int(round(tick)), order, bytes(data)))

    def program(self, tick, program, drums=False):
        # The drum channel takes its kit from the program alone.
        if not drums:
            self._add(tick, 0, [0xB0 | self.channel, 0, 0])
            self._add(tick, 0, [0xB0 | self.channel, 32, 0])
        self._add(tick, 1, [0xC0 | self.channel, program])

    def control(self, tick, number, value):
        self._add(tick, 2, [0xB0 | self.channel, number, max(0, min(127, int(value)))])

    def bend(self, tick, value):
        """Pitch bend, -8192 to 8191."""
        v = max(0, min(16383, int(value) + 8192))
        self._add(tick, 2, [0xE0 | self.channel, v & 0x7F, v >> 7])

    def note(self, tick, pitch, length, velocity):
        pitch = int(pitch)
        if not 0 <= pitch <= 127 or length <= 0:
            return
        velocity = max(1, min(127, int(round(velocity))))
        start = int(round(tick))
        end = max(start + 1, int(round(tick + length)))
        # Note-offs sort before note-ons at the same tick, so a repeated pitch restarts.
        self._add(start, 4, [0x90 | self.channel, pitch, velocity])
        self._add(end, 3, [0x80 | self.channel, pitch, 0])

    def chunk(self):
        body = bytearray()
        name = self.name.encode("ascii", "replace")
        body += b"\x00\xff\x03" + _varlen(len(name)) + name
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        body += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


class Song:
    def __init__(self, bpm, beats_per_bar=4):
        self.bpm = bpm
        self.beats_per_bar = beats_per_bar
        self.tracks = []

    def track(self, name, channel):
        t = Track(name, channel)
        self.tracks.append(t)
        return t

    def _tempo_track(self, end_tick):
        body = bytearray()
        usec = int(round(60_000_000 / self.bpm))
        body += b"\x00\xff\x51\x03" + usec.to_bytes(3, "big")
        body += b"\x00\xff\x58\x04" + bytes([self.beats_per_bar, 2, 24, 8])
        body += _varlen(end_tick) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)

    def save(self, path, end_tick):
        data = b"MThd" + struct.pack(">IHHH", 6, 1, len(self.tracks) + 1, PPQ)
        data += self._tempo_track(end_tick)
        for t in self.tracks:
            data += t.chunk()
        with open(path, "wb") as f:
            f.write(data)
