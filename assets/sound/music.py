"""The two looping pieces, and the notation that tunes are written in."""
import re

from sound.instruments import bell, cymbal, drum, flute, gong, horn, lute, woodblock, zither
from sound.studio import Track

TONIC = 62
DEGREES = {"1": 0, "2": 2, "3": 4, "5": 7, "6": 9}
BEATS_IN_BAR = 4
NOTE = re.compile(r"(/?)([012356])([',]*)(?::([\d.]+))?")


def notes(tune):
    """Reads numbered notation into (beat, pitch, beats, scoop).

    A note is a degree of the pentatonic scale on D, or 0 for a rest. Each ' raises it an octave and each comma lowers
    it; ":2" makes it last two beats in place of a half; a leading / slides into it from below. Bar lines are ignored.
    """
    beat = 0
    for word in tune.replace("|", " ").split():
        slide, degree, octaves, length = NOTE.fullmatch(word).groups()
        beats = float(length or 0.5)
        if degree != "0":
            pitch = TONIC + DEGREES[degree] + 12 * (octaves.count("'") - octaves.count(","))
            yield beat, pitch, beats, 2 if slide else 0
        beat += beats


def pitches(tune):
    return [pitch for _, pitch, _, _ in notes(tune)]


def blow(track, start, beat, tune, gain, voice=flute, shift=0, pan=0.15):
    for when, pitch, beats, scoop in notes(tune):
        track.add(start + when * beat, voice(pitch + shift, beats * beat + 0.05, scoop), gain, pan)


def pluck(track, start, beat, tune, gain, shift=0):
    for when, pitch, _, scoop in notes(tune):
        track.add(start + when * beat, zither(pitch + shift, scoop=scoop), gain, -0.2)


def strum(track, start, beat, tune, gain, shift=0):
    """The lute holds a long note by plucking it again and again."""
    for when, pitch, beats, _ in notes(tune):
        for repeat in range(round(beats * 6) if beats >= 1 else 1):
            force = 1 if repeat == 0 else (0.36, 0.46)[repeat % 2]
            track.add(start + (when + repeat / 6) * beat, lute(pitch + shift), gain * force, -0.25)


def sweep(track, start, step, tune, gain, voice=zither):
    """Runs across the strings, from left to right."""
    run = pitches(tune)
    for index, pitch in enumerate(run):
        share = index / len(run)
        track.add(start + index * step, voice(pitch), gain * (0.6 + 0.4 * share), share - 0.5)


CALM_OPENING = "3:1 3 5 /6:1.5 1' | 6 5 3 5 2:2 | 3:1 5 6 /1':1 6 5 | 3 2 3 6 5:2"
CALM_ANSWER = "/6:1.5 1' 2':1 1' 6 | 5:1 6 5 /3:2 | 2:1 3 5 3 2 6, 2 | 1:3 0:1"
CALM_HEIGHT = "/1':1.5 2' 3':1 2' 1' | /2':1 1' 6 5:2 | 6:1 1' 6 5 3 5 6 | /3:1 2 3 2:2"
CALM_CLOSE = "3:1 3 5 /6:1 1' 2' | 1' 6 5 6 /3:2 | 2 3 5 6 3:1 2 6, | 1:3 0:1"
CALM_CHORDS = {"1": "1, 5, 1 2 3 1", "6": "6,, 3, 6, 1 3 6,", "5": "5,, 2, 5, 6, 2 5,", "2": "2, 6, 2 3 5 2"}
CALM_HARMONY = "6215" "6621" "1562" "6651"


def calm():
    """A flute sings over a zither, which takes the tune for the second phrase."""
    beat = 60 / 72
    bar = BEATS_IN_BAR * beat
    track = Track(len(CALM_HARMONY) * bar, room=2.4, wet=0.42, looping=True)
    for index, chord in enumerate(CALM_HARMONY):
        for step, pitch in enumerate(pitches(CALM_CHORDS[chord])):
            when = (0, 0.5, 1, 1.5, 2.5, 3)[step]
            track.add(index * bar + when * beat, zither(pitch, 2.8), 0.36 if step == 0 else 0.21, step / 6 - 0.5)
        if index >= 8:
            track.add(index * bar, drum(66, 1.0), 0.14).add(index * bar + 2 * beat, woodblock(760), 0.09, 0.5)
    for phrase, tune in ((0, CALM_OPENING), (2, CALM_HEIGHT), (3, CALM_CLOSE)):
        blow(track, 4 * phrase * bar, beat, tune, 0.5, shift=12)
    pluck(track, 4 * bar, beat, CALM_ANSWER, 0.62, shift=12)
    pluck(track, 12 * bar, beat, CALM_CLOSE, 0.3, shift=12)
    sweep(track, 8 * bar - beat, beat / 8, "5, 6, 1 2 3 5 6 1'", 0.26)
    for phrase, pitch in enumerate(pitches("3'' 6' 1'' 6'")):
        track.add(4 * phrase * bar, bell(pitch, 3.0), 0.08, 0.6)
    return track


MARCH_CALL = "6:1.5 6 5 6 1':1 | 6 5 3 5 6:2 | 2':1.5 2' 1' 2' 3':1 | 2' 1' 6 5 3:2"
MARCH_REPLY = "6:1.5 6 5 6 1':1 | 2' 3' 2' 1' 2':2 | 3':1 2' 1' 6 5 3 5 | 6:3 0:1"
MARCH_CHARGE = "/3':2 5':1 3' 2' | 1':1 2' 3' 2':2 | /1':1.5 6 1' 2' 3' 5' | 3':3 0:1"
MARCH_RALLY = "/6':2 5':1 3' 5' | 2':1.5 3' 1':1 6:1 | 5 6 1' 2' 3' 2' 1' 5 | 6:3 0:1"
MARCH_BASS = pitches("6,, 6,, 6,, 6,, | 6,, 6,, 2, 3, | 6,, 2, 5,, 6,, | 1, 5,, 1, 3, | 6,, 2, 5,, 6,, |"
                     "6,, 6,, 2, 3, | 6,, 2, 5,, 6,,")
# Sixteenths of a bar: B the great drum, b the same softly, t the small drum, w the woodblock.
GALLOP, FILL = "B.wtb.B.t.wtB.tw", "B.ttB.ttBtttBtBt"


def beat_drums(track, start, beat, pattern):
    strokes = {"B": (drum(68), 0.6, 0), "b": (drum(68), 0.33, 0), "t": (drum(165, 0.3), 0.3, 0.35),
               "w": (woodblock(1050), 0.2, -0.5)}
    for step, mark in enumerate(pattern):
        if mark in strokes:
            track.add(start + step * beat / 4, *strokes[mark])


def driving():
    """War drums and a galloping bass under a tune that passes from lute to flute to horn."""
    beat = 60 / 138
    bar = BEATS_IN_BAR * beat
    track = Track(len(MARCH_BASS) * bar, room=1.3, wet=0.26, looping=True)
    for index, root in enumerate(MARCH_BASS):
        beat_drums(track, index * bar, beat, FILL if index % 4 == 3 else GALLOP)
        for step, interval in enumerate((0, 0, 12, 0, 0, 12, 0, 12)):
            track.add(index * bar + step * beat / 2, lute(root + interval), 0.4 if step % 3 == 0 else 0.28, 0.2)
        if index % 4 == 0:
            track.add(index * bar, cymbal(1.6), 0.3, -0.4).add(index * bar, gong(123), 0.3, 0.3)
    blow(track, 0, beat, "/6,:3 3:1 | 6:3 0:1 | /6,:2 1:1 2:1 | 3:3", 0.5, horn)
    strum(track, 4 * bar, beat, f"{MARCH_CALL} {MARCH_REPLY}", 0.62)
    blow(track, 12 * bar, beat, f"{MARCH_CHARGE} {MARCH_RALLY}", 0.6)
    strum(track, 12 * bar, beat, f"{MARCH_CHARGE} {MARCH_RALLY}", 0.26, shift=-12)
    blow(track, 20 * bar, beat, f"{MARCH_CALL} {MARCH_REPLY}", 0.62, horn, pan=-0.15)
    blow(track, 20 * bar, beat, f"{MARCH_CALL} {MARCH_REPLY}", 0.24, shift=12, pan=0.35)
    for phrase in (1, 3, 5):
        sweep(track, 4 * phrase * bar - beat, beat / 8, "6, 1 2 3 5 6 1' 2'", 0.3)
    return track
