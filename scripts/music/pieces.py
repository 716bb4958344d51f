"""The game's music, by track number: street days (3-15), rain (16), the management scene
(17-22), the main menu (23), the tutorial (24), Spooky Town (25-27), Retro Street (28-30).

Parts: Part(role, General MIDI program, channel, style, ...). Drum parts take a kit number
as their program (0 standard, 24 electronic, 25 808, 32 jazz, 40 brush). A "double" part
plays the notes of the part on channel `source`, `octave` octaves away, at `velocity` per
cent.
"""
from compose import Piece, Part

# General MIDI programs used below.
PIANO, RHODES, DX_PIANO, HARPSICHORD, CLAV, CELESTA, GLOCK, MUSIC_BOX, VIBES, MARIMBA, XYLO = 0, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13
ORGAN, CHURCH_ORGAN, ACCORDION, HARMONICA = 16, 19, 21, 22
NYLON, STEEL, CLEAN_GUITAR, MUTED_GUITAR = 24, 25, 27, 28
UPRIGHT, FINGER_BASS, PICK_BASS, FRETLESS, SLAP, SYNTH_BASS, SYNTH_BASS2 = 32, 33, 34, 35, 36, 38, 39
CELLO, PIZZ, HARP, STRINGS, SLOW_STRINGS, CHOIR = 42, 45, 46, 48, 49, 52
TRUMPET, TUBA, MUTED_TRUMPET, HORN, BRASS, SYNTH_BRASS = 56, 58, 59, 60, 61, 62
ALTO, OBOE, BASSOON, CLARINET, PICCOLO, FLUTE, WHISTLE, OCARINA = 65, 68, 70, 71, 72, 73, 78, 79
SQUARE, SAW, POLY, WARM_PAD, NEW_AGE = 80, 81, 90, 89, 88
BANJO, KALIMBA, STEEL_DRUM, FIDDLE = 105, 108, 114, 110
STANDARD, ELECTRONIC, TR808, JAZZ, BRUSH = 0, 24, 25, 32, 40


def street():
    return [
        Piece(3, "Lemon Morning", "sunny ukulele-style pop with a whistled tune", 112, "G", "major",
              {"A": ["I", "V", "vi", "IV", "I", "V", "IV", "I V"],
               "B": ["IV", "V", "iii", "vi", "ii", "V", "IV", "V"]}, "AABA",
              [Part("melody", WHISTLE, 0, low=67, high=86, volume=92, velocity=88, reverb=50),
               Part("comp", NYLON, 1, "island", low=43, high=72, volume=92, pan=44, velocity=74),
               Part("arp", GLOCK, 2, "up-8", low=72, high=91, volume=52, pan=90, velocity=60, sections="B", gain=10),
               Part("bass", UPRIGHT, 3, "two", low=36, volume=100, velocity=92),
               Part("drums", STANDARD, 9, "pop", volume=84)]),
        Piece(4, "Sidewalk Bossa", "breezy bossa nova with flute", 124, "F", "major",
              {"A": ["Imaj7", "vi7", "ii7", "V7", "iii7", "vi7", "ii7", "V7"],
               "B": ["IVmaj7", "iv6", "iii7", "VI7", "ii7", "V7", "Imaj7", "V7"]}, "AABA",
              [Part("melody", FLUTE, 0, low=65, high=84, volume=96, velocity=86, reverb=45),
               Part("comp", NYLON, 1, "bossa", low=50, high=70, volume=90, pan=40, velocity=72),
               Part("pad", RHODES, 2, low=55, high=74, volume=52, pan=88, velocity=56, sections="B", gain=4),
               Part("bass", UPRIGHT, 3, "bossa", low=33, volume=100, velocity=90),
               Part("drums", STANDARD, 9, "bossa", volume=80)]),
        Piece(5, "Skate Park Strut", "funky mixolydian strut with sax and clavinet", 108, "A", "mixolydian",
              {"A": ["I7", "IV7", "I7", "I7", "IV7", "IV7", "I7", "V7"],
               "B": ["bVII", "IV", "bVII", "IV", "ii7", "V7", "ii7", "V7"]}, "AABA",
              [Part("melody", ALTO, 0, low=62, high=81, volume=90, velocity=90, reverb=35),
               Part("comp", CLAV, 1, "stab", low=55, high=72, volume=76, pan=40, velocity=80),
               Part("pad", ORGAN, 2, low=55, high=72, volume=46, pan=86, velocity=60, sections="B", gain=4),
               Part("bass", SLAP, 3, "funk", low=33, volume=98, velocity=94),
               Part("drums", STANDARD, 9, "pop2", volume=88)], swing=0.12),
        Piece(6, "Window Shopping", "bright marimba and pizzicato over a walking canon bass", 104, "C", "major",
              {"A": ["I", "V/3", "vi", "iii", "IV", "I/3", "ii7", "V7"],
               "B": ["IV", "V", "iii", "vi", "IV", "V", "I", "V7"]}, "AABA",
              [Part("melody", MARIMBA, 0, low=67, high=88, volume=100, velocity=96, reverb=40, gain=3),
               Part("double", VIBES, 5, low=0, high=0, volume=60, pan=90, velocity=70, source=0, octave=0, sections="B"),
               Part("comp", PIZZ, 1, "pulse", low=55, high=72, volume=70, pan=36, velocity=74),
               Part("bass", FINGER_BASS, 3, "eighths", low=33, volume=92, velocity=84, gain=-4),
               Part("drums", STANDARD, 9, "pop", volume=74)]),
        Piece(7, "Beach Day", "calypso with steel drums and congas", 116, "D", "major",
              {"A": ["I", "IV", "V7", "I", "I", "IV", "V7", "I"],
               "B": ["IV", "I", "V7", "I", "IV", "I", "ii V7", "I"]}, "AABA",
              [Part("melody", STEEL_DRUM, 0, low=64, high=86, volume=100, velocity=96, reverb=40, gain=3),
               Part("comp", MARIMBA, 1, "island", low=55, high=74, volume=62, pan=40, velocity=70),
               Part("comp", NYLON, 2, "offbeat", low=50, high=70, volume=70, pan=90, velocity=70),
               Part("bass", FINGER_BASS, 3, "bossa", low=33, volume=98, velocity=92, gain=-4),
               Part("drums", STANDARD, 9, "calypso", volume=84, gain=-2)]),
        Piece(8, "Porch Banjo", "cheerful country two-step with banjo and harmonica", 126, "G", "major",
              {"A": ["I", "IV", "I", "V", "I", "IV", "V", "I"],
               "B": ["IV", "I", "IV", "V", "I", "vi", "II7", "V"]}, "AABA",
              [Part("melody", HARMONICA, 0, low=62, high=81, volume=84, velocity=86, reverb=35),
               Part("arp", BANJO, 1, "updown-8", low=55, high=76, volume=76, pan=40, velocity=72),
               Part("comp", STEEL, 2, "strum2", low=43, high=71, volume=70, pan=90, velocity=66),
               Part("bass", UPRIGHT, 3, "rootfifth", low=36, volume=100, velocity=94),
               Part("drums", STANDARD, 9, "country", volume=80)]),
        Piece(9, "Corner Swing", "light swing with clarinet, piano and walking bass", 124, "Bb", "major",
              {"A": ["Imaj7", "vi7", "ii7", "V7", "iii7", "VI7", "ii7", "V7"],
               "B": ["III7", "III7", "VI7", "VI7", "II7", "II7", "ii7", "V7"]}, "AABA",
              [Part("melody", CLARINET, 0, low=62, high=82, volume=96, velocity=88, reverb=40),
               Part("comp", PIANO, 1, "charleston", low=53, high=70, volume=74, pan=44, velocity=72),
               Part("double", VIBES, 5, volume=58, pan=90, velocity=70, source=0, octave=0, sections="B"),
               Part("bass", UPRIGHT, 3, "walk", low=33, volume=104, velocity=90),
               Part("drums", JAZZ, 9, "swing", volume=82)], swing=0.3),
        Piece(10, "Sunny Side Up", "upbeat piano pop with trumpet and strings", 124, "E", "major",
              {"A": ["I", "V", "vi", "IV", "I", "V", "vi", "IV"],
               "B": ["vi", "IV", "I", "V", "vi", "IV", "ii", "V"]}, "AABA",
              [Part("melody", TRUMPET, 0, low=64, high=81, volume=82, velocity=86, reverb=40),
               Part("comp", PIANO, 1, "pulse", low=54, high=71, volume=76, pan=46, velocity=70),
               Part("pad", STRINGS, 2, low=56, high=76, volume=56, pan=84, velocity=64, sections="B", gain=-4),
               Part("bass", PICK_BASS, 3, "eighths", low=33, volume=90, velocity=86),
               Part("drums", STANDARD, 9, "pop2", volume=84)]),
        Piece(11, "Lazy Lemon Reggae", "easy reggae with organ skank and harmonica", 86, "A", "major",
              {"A": ["I", "IV", "V", "IV", "I", "IV", "V", "I"],
               "B": ["vi", "IV", "I", "V", "vi", "IV", "V", "V"]}, "AABA",
              [Part("melody", HARMONICA, 0, low=62, high=81, volume=82, velocity=84, reverb=45),
               Part("comp", CLEAN_GUITAR, 1, "offbeat", low=57, high=74, volume=78, pan=40, velocity=76),
               Part("comp", ORGAN, 2, "skank", low=55, high=72, volume=60, pan=90, velocity=70),
               Part("bass", FINGER_BASS, 3, "reggae", low=33, volume=104, velocity=96, gain=-4),
               Part("drums", STANDARD, 9, "onedrop", volume=86)], swing=0.15),
        Piece(12, "Picnic Waltz", "sunny café waltz with accordion and tuba", 160, "F", "major",
              {"A": ["I", "vi", "ii", "V7", "I", "vi", "ii7", "V7", "IV", "iv", "I", "vi", "ii", "V7", "I", "I"],
               "B": ["vi", "vi", "III7", "III7", "vi", "IV", "II7", "V7", "IV", "V", "iii", "vi", "ii", "V7", "I", "V7"]},
              "AABA",
              [Part("melody", ACCORDION, 0, low=65, high=84, volume=84, velocity=86, reverb=40),
               Part("comp", PIZZ, 1, "waltz", low=55, high=72, volume=74, pan=42, velocity=72),
               Part("arp", GLOCK, 2, "up", low=72, high=91, volume=44, pan=90, velocity=56, sections="B", gain=12),
               Part("bass", TUBA, 3, "waltz", low=33, volume=92, velocity=90),
               Part("drums", STANDARD, 9, "waltz", volume=70)], meter=3),
        Piece(13, "Summer Ska", "quick ska with brass, off-beat guitar and organ", 150, "Bb", "major",
              {"A": ["I", "vi", "IV", "V", "I", "vi", "IV V", "I"],
               "B": ["IV", "I", "IV", "V", "IV", "I", "ii", "V"]}, "AABAB",
              [Part("melody", BRASS, 0, low=60, high=79, volume=84, velocity=88, reverb=35, gain=4),
               Part("comp", CLEAN_GUITAR, 1, "offbeat", low=57, high=74, volume=74, pan=38, velocity=76),
               Part("comp", ORGAN, 2, "offbeat", low=55, high=70, volume=54, pan=92, velocity=66),
               Part("bass", FINGER_BASS, 3, "walk", low=33, volume=100, velocity=92, gain=-6),
               Part("drums", STANDARD, 9, "pop2", volume=84)], melody_density="medium"),
        Piece(14, "Sprinkler Afternoon", "warm acoustic guitar and flute, easy and bright", 96, "D", "major",
              {"A": ["I", "IVmaj7", "I", "IVmaj7", "vi7", "IVmaj7", "ii7", "V7"],
               "B": ["ii7", "V7", "Imaj7", "vi7", "ii7", "V7", "IVmaj7", "Vsus4 V7"]}, "AABA",
              [Part("melody", FLUTE, 0, low=66, high=86, volume=92, velocity=84, reverb=50, sections="A"),
               Part("melody", CLARINET, 4, low=60, high=79, volume=92, velocity=84, reverb=50, sections="B"),
               Part("arp", NYLON, 1, "updown-8", low=50, high=74, volume=88, pan=44, velocity=74),
               Part("bass", FRETLESS, 3, "half", low=33, volume=96, velocity=88),
               Part("drums", STANDARD, 9, "lofi", volume=70)]),
        Piece(15, "Lemonade Parade", "bright marching band with piccolo and glockenspiel", 120, "C", "major",
              {"A": ["I", "IV", "I", "V", "I", "IV", "V7", "I"],
               "B": ["V", "I", "V", "I", "IV", "I", "II7", "V7"]}, "AABA",
              [Part("melody", PICCOLO, 0, low=72, high=91, volume=78, velocity=84, reverb=40),
               Part("double", GLOCK, 5, volume=50, pan=84, velocity=70, source=0, octave=0, gain=12),
               Part("comp", BRASS, 1, "block", low=55, high=72, volume=66, pan=44, velocity=74),
               Part("bass", TUBA, 3, "rootfifth", low=33, volume=96, velocity=94),
               Part("drums", STANDARD, 9, "march", volume=84)]),
    ]


def rain():
    return [
        Piece(16, "Rain on the Awning", "soft lo-fi Rhodes and vibraphone for a rainy day", 76, "F", "major",
              {"A": ["IVmaj7", "iii7", "vi7", "Imaj7", "IVmaj7", "iii7", "ii7", "Vsus4 V7"],
               "B": ["ii7", "iii7", "IVmaj7", "Imaj7", "ii7", "iii7", "IVmaj7", "V9"]}, "AAB",
              [Part("melody", VIBES, 0, "slow", low=65, high=84, volume=88, velocity=80, reverb=70, gain=2),
               Part("comp", RHODES, 1, "push", low=53, high=72, volume=86, pan=46, velocity=66, reverb=60, gain=-1),
               Part("pad", WARM_PAD, 2, low=55, high=76, volume=58, pan=80, velocity=56, reverb=80),
               Part("bass", FRETLESS, 3, "half", low=33, volume=90, velocity=80),
               Part("drums", BRUSH, 9, "lofi", volume=68)], swing=0.1),
    ]


def management():
    return [
        Piece(17, "Ledger Lullaby", "calm piano with soft strings", 88, "C", "major",
              {"A": ["I", "vi", "IV", "V", "I", "vi", "ii", "V"],
               "B": ["IV", "V", "iii", "vi", "ii", "V", "I", "V"]}, "AABA",
              [Part("melody", PIANO, 0, "slow", low=67, high=86, volume=96, velocity=78, reverb=55, gain=3),
               Part("arp", PIANO, 1, "alberti-8", low=52, high=71, volume=76, pan=52, velocity=58, reverb=55),
               Part("pad", SLOW_STRINGS, 2, low=55, high=76, volume=52, pan=80, velocity=56, sections="B"),
               Part("bass", UPRIGHT, 3, "half", low=33, volume=82, velocity=74, gain=-3)]),
        Piece(18, "Planning Waltz", "gentle jazz waltz with vibraphone and brushes", 138, "Eb", "major",
              {"A": ["Imaj7", "vi7", "ii7", "V7", "iii7", "vi7", "ii7", "V7",
                     "Imaj7", "IVmaj7", "iii7", "VI7", "ii7", "V7", "Imaj7", "V7"],
               "B": ["IVmaj7", "IVmaj7", "iv6", "iv6", "iii7", "VI7", "ii7", "V7",
                     "IVmaj7", "iv6", "iii7", "VI7", "ii7", "V7", "Imaj7", "Imaj7"]}, "ABA",
              [Part("melody", VIBES, 0, "medium", low=63, high=82, volume=92, velocity=82, reverb=55),
               Part("comp", RHODES, 1, "waltz", low=53, high=70, volume=76, pan=46, velocity=64),
               Part("bass", UPRIGHT, 3, "waltz", low=33, volume=92, velocity=84),
               Part("drums", BRUSH, 9, "waltz2", volume=66)], meter=3),
        Piece(19, "Fingerpicked Figures", "fingerpicked guitar and clarinet, unhurried", 92, "G", "major",
              {"A": ["I", "V/3", "vi", "IV", "I/3", "IV", "ii7", "Vsus4 V"],
               "B": ["IV", "I/3", "ii7", "V", "IV", "I/3", "ii7", "V"]}, "AABA",
              [Part("melody", CLARINET, 0, "slow", low=62, high=81, volume=88, velocity=78, reverb=50),
               Part("arp", STEEL, 1, "alberti-8", low=50, high=71, volume=90, pan=44, velocity=70),
               Part("bass", UPRIGHT, 3, "pedal", low=36, volume=80, velocity=72),
               Part("drums", STANDARD, 9, "soft", volume=56)]),
        Piece(20, "Music Box Numbers", "music box and harp over pizzicato, tender", 84, "D", "major",
              {"A": ["I", "iii", "IV", "I", "vi", "ii", "V", "V"],
               "B": ["IV", "V", "vi", "iii", "IV", "I/3", "ii", "V"]}, "AAB",
              [Part("melody", MUSIC_BOX, 0, "slow", low=69, high=88, volume=96, velocity=84, reverb=60, gain=2),
               Part("arp", HARP, 1, "updown-8", low=50, high=74, volume=80, pan=44, velocity=64, reverb=60),
               Part("pad", WARM_PAD, 2, low=55, high=74, volume=46, pan=84, velocity=52),
               Part("bass", PIZZ, 3, "half", low=38, volume=84, velocity=80)]),
        Piece(21, "Bossa Budget", "mellow Rhodes bossa in dorian", 112, "D", "dorian",
              {"A": ["i7", "IV7", "i7", "IV7", "bIIImaj7", "bVIImaj7", "ii7", "V7"],
               "B": ["bIIImaj7", "bVIImaj7", "i7", "i7", "bIIImaj7", "bVIImaj7", "ii7", "V7"]}, "AABA",
              [Part("melody", FLUTE, 0, "medium", low=62, high=81, volume=86, velocity=78, reverb=55, gain=2),
               Part("comp", RHODES, 1, "bossa", low=53, high=70, volume=82, pan=44, velocity=66),
               Part("bass", UPRIGHT, 3, "bossa", low=33, volume=94, velocity=84),
               Part("drums", STANDARD, 9, "bossa", volume=66)]),
        Piece(22, "Quiet Counting", "harp, flute and strings, still and warm", 80, "F", "major",
              {"A": ["I", "IVmaj7", "vi7", "Vsus4 V", "I", "IVmaj7", "ii7", "V7"],
               "B": ["IVmaj7", "V/3", "vi7", "iii7", "IVmaj7", "I/3", "ii7", "V7"]}, "AAB",
              [Part("melody", FLUTE, 0, "slow", low=65, high=84, volume=88, velocity=76, reverb=65, gain=2),
               Part("arp", HARP, 1, "updown-8", low=48, high=72, volume=84, pan=42, velocity=66, reverb=60),
               Part("pad", SLOW_STRINGS, 2, low=53, high=74, volume=56, pan=84, velocity=56, reverb=70),
               Part("bass", CELLO, 3, "half", low=36, volume=74, velocity=70)]),
    ]


def menus():
    return [
        Piece(23, "Lemonade Stand", "the cheerful title theme: trumpet, glockenspiel, bouncy piano", 124, "D", "major",
              {"A": ["I", "IV", "vi", "V", "I", "IV", "ii V", "I"],
               "B": ["IV", "V", "iii", "vi", "ii", "V", "IV", "V7"]}, "AABA",
              [Part("melody", TRUMPET, 0, low=62, high=81, volume=86, velocity=90, reverb=40),
               Part("double", GLOCK, 5, volume=58, pan=84, velocity=70, source=0, octave=1, gain=12),
               Part("comp", PIANO, 1, "pulse", low=54, high=71, volume=74, pan=44, velocity=72),
               Part("pad", STRINGS, 2, low=57, high=76, volume=56, pan=76, velocity=62, gain=-5),
               Part("bass", PICK_BASS, 3, "eighths", low=33, volume=92, velocity=86),
               Part("drums", STANDARD, 9, "pop", volume=86)], melody_density="busy"),
        Piece(24, "First Day", "friendly and light: clarinet, pizzicato and glockenspiel", 104, "G", "major",
              {"A": ["I", "vi", "ii", "V", "I", "vi", "IV", "V"],
               "B": ["IV", "I/3", "ii", "V", "IV", "I/3", "ii V", "I"]}, "AABA",
              [Part("melody", CLARINET, 0, low=62, high=81, volume=90, velocity=84, reverb=45),
               Part("double", GLOCK, 5, volume=44, pan=86, velocity=64, source=0, octave=1, sections="B", gain=14),
               Part("comp", PIZZ, 1, "offbeat", low=55, high=72, volume=76, pan=40, velocity=74),
               Part("bass", UPRIGHT, 3, "two", low=36, volume=92, velocity=86),
               Part("drums", STANDARD, 9, "soft", volume=64)]),
    ]


def spooky():
    return [
        Piece(25, "Pumpkin Patrol", "playful spooky minor: celesta, bassoon and woodblocks", 120, "D", "harmonic",
              {"A": ["i", "i", "iv", "V7", "i", "iv", "V7", "i"],
               "B": ["bVI", "bVI", "iv", "V7", "bVI", "iv", "V7", "V7"]}, "AABA",
              [Part("melody", CELESTA, 0, low=67, high=86, volume=100, velocity=96, reverb=55),
               Part("comp", PIZZ, 1, "offbeat", low=55, high=72, volume=74, pan=40, velocity=74),
               Part("pad", CHURCH_ORGAN, 2, low=55, high=72, volume=40, pan=86, velocity=56, sections="B", gain=4),
               Part("bass", BASSOON, 3, "two", low=36, volume=96, velocity=90),
               Part("drums", STANDARD, 9, "spooky", volume=76)], swing=0.2),
        Piece(26, "Haunted Harpsichord", "a creaky minor waltz for harpsichord and bassoon", 140, "A", "harmonic",
              {"A": ["i", "i", "iv", "iv", "V7", "V7", "i", "V7", "i", "i", "iv", "iv", "iim7b5", "V7", "i", "i"],
               "B": ["bVI", "bVI", "bIII", "bIII", "iv", "iv", "V7", "V7",
                     "bVI", "bVI", "bIII", "bIII", "iim7b5", "V7", "i", "V7"]}, "ABA",
              [Part("melody", HARPSICHORD, 0, low=64, high=86, volume=96, velocity=92, reverb=55),
               Part("comp", PIZZ, 1, "waltz", low=52, high=69, volume=76, pan=42, velocity=74),
               Part("pad", CHURCH_ORGAN, 2, low=52, high=69, volume=36, pan=86, velocity=54, gain=3),
               Part("bass", BASSOON, 3, "waltz", low=33, volume=94, velocity=90),
               Part("drums", STANDARD, 9, "waltz", volume=60)], meter=3),
        Piece(27, "Moonlight Creep", "a tiptoeing minor swing with clarinet and muted trumpet", 112, "E", "harmonic",
              {"A": ["i", "i", "iv", "iv", "i", "bVI7", "V7", "i"],
               "B": ["iv", "iv", "i", "i", "bVI7", "V7", "i", "V7"]}, "AABA",
              [Part("melody", CLARINET, 0, low=59, high=79, volume=94, velocity=86, reverb=50, sections="A"),
               Part("melody", MUTED_TRUMPET, 4, low=62, high=79, volume=88, velocity=86, reverb=50, sections="B", gain=6),
               Part("comp", VIBES, 1, "charleston", low=55, high=72, volume=70, pan=44, velocity=70),
               Part("bass", UPRIGHT, 3, "walk", low=31, volume=100, velocity=90),
               Part("drums", JAZZ, 9, "swing", volume=80)], swing=0.3),
    ]


def retro():
    return [
        Piece(28, "Neon Lemon", "driving eighties synth-pop in minor", 118, "A", "minor",
              {"A": ["i", "bVI", "bIII", "bVII", "i", "bVI", "bIII", "bVII"],
               "B": ["iv", "bVI", "bIII", "bVII", "iv", "bVI", "bVII", "bVII"]}, "AABA",
              [Part("melody", SAW, 0, low=64, high=83, volume=74, velocity=86, reverb=40, chorus=40),
               Part("arp", SQUARE, 2, "up-16", low=57, high=76, volume=48, pan=84, velocity=66, reverb=45),
               Part("pad", POLY, 1, low=55, high=74, volume=60, pan=44, velocity=62, chorus=60),
               Part("bass", SYNTH_BASS, 3, "synth", low=33, volume=92, velocity=90),
               Part("drums", ELECTRONIC, 9, "eighties", volume=86, gain=-2)]),
        Piece(29, "Arcade Sunset", "sunny synth-pop with a square-wave lead", 124, "C", "major",
              {"A": ["vi", "IV", "I", "V", "vi", "IV", "I", "V"],
               "B": ["IV", "V", "iii", "vi", "IV", "V", "I", "I"]}, "AABA",
              [Part("melody", SQUARE, 0, low=64, high=83, volume=70, velocity=84, reverb=40),
               Part("pad", WARM_PAD, 1, low=55, high=74, volume=62, pan=44, velocity=62, chorus=50),
               Part("arp", SAW, 2, "updown-8", low=55, high=76, volume=46, pan=86, velocity=64, sections="B"),
               Part("bass", SYNTH_BASS2, 3, "octaves", low=33, volume=88, velocity=88, gain=-2),
               Part("drums", ELECTRONIC, 9, "disco", volume=84, gain=-3)]),
        Piece(30, "Cassette Cruise", "laid-back retro funk with synth brass and electric piano", 104, "E", "dorian",
              {"A": ["i7", "IV7", "i7", "IV7", "bVIImaj7", "bIIImaj7", "ii7", "V7"],
               "B": ["bIIImaj7", "bVIImaj7", "i7", "IV7", "bIIImaj7", "bVIImaj7", "ii7", "V7"]}, "AABA",
              [Part("melody", SYNTH_BRASS, 0, low=62, high=81, volume=76, velocity=86, reverb=40),
               Part("comp", DX_PIANO, 1, "stab", low=55, high=72, volume=74, pan=44, velocity=74, chorus=40),
               Part("pad", POLY, 2, low=55, high=72, volume=44, pan=84, velocity=58, sections="B"),
               Part("bass", SYNTH_BASS, 3, "funk", low=33, volume=94, velocity=92, gain=-3),
               Part("drums", TR808, 9, "eighties", volume=86, gain=-3)], swing=0.1),
    ]


def all_pieces():
    pieces = street() + rain() + management() + menus() + spooky() + retro()
    numbers = [p.number for p in pieces]
    assert numbers == list(range(3, 31)), numbers
    return pieces
