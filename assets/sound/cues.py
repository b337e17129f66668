"""The short sounds of the battlefield and of the screens."""
from sound.instruments import bell, burst, cymbal, drum, gong, horn, lute, rumble, whoosh, woodblock, zither
from sound.music import blow, pitches, pluck, strum, sweep
from sound.studio import Track


def roll(track, start, seconds, strokes, gain):
    """A drum roll that quickens and swells."""
    for index in range(strokes):
        share = index / strokes
        track.add(start + seconds * share ** 0.8, drum(96, 0.4), gain * (0.4 + 0.6 * share), (-0.3, 0.3)[index % 2])


def arrows():
    track = Track(1.4, room=0.5, looping=True)
    for index, start in enumerate((0.02, 0.16, 0.53, 0.8, 0.91)):
        pan = (-0.4, 0.3, 0)[index % 3]
        track.add(start, lute(43 + index % 3, 0.12), 0.3, pan)
        track.add(start + 0.02, whoosh(0.24, 3600 - 200 * index, 1300, index), 0.5, pan)
        track.add(start + 0.27, woodblock(330 + 25 * index), 0.22, -pan)
    return track


def sorcery():
    track = Track(1.6, looping=True, wet=0.4)
    for start, tune in ((0.02, "6' 3'' 2''"), (0.8, "5' 2'' 6'")):
        track.add(start, whoosh(0.6, 350, 1300), 0.45)
        sweep(track, start + 0.12, 0.09, tune, 0.22, bell)
    return track


def fall():
    return Track(0.28, room=0.3).add(0, drum(120, 0.2), 0.8).add(0, whoosh(0.17, 750, 260), 0.45)


def skill():
    track = Track(1.1).add(0, whoosh(0.26, 500, 3200), 0.9).add(0.18, drum(90, 0.5), 0.6)
    return track.add(0.18, gong(520, 0.9, 0.12), 0.9)


def taunt():
    track = Track(0.95).add(0, woodblock(620), 0.6).add(0.09, woodblock(620), 0.6)
    blow(track, 0.16, 0.26, "/3 /6:1.5", 0.9, horn)
    return track


def summon():
    track = Track(1.3).add(0, whoosh(0.45, 220, 1100), 0.7).add(0.34, drum(62), 0.9).add(0.34, gong(196, 1.0), 0.5)
    sweep(track, 0, 0.06, "6,, 2, 3, 6, 2 3", 0.4, lute)
    return track


def thunder():
    track = Track(2.2, room=1.6, wet=0.35).add(0.02, rumble(2.1), 1.3).add(0.03, drum(48, 1.4), 0.6)
    for index, start in enumerate((0, 0.05, 0.14)):
        track.add(start, burst(0.8, 250, 5000 - 1200 * index, 0.04 + 0.05 * index, index), 0.25, 0.3 * (index - 1))
    return track


def battle_begins():
    track = Track(2.8, room=1.4).add(0.75, gong(110, 2.0), 0.8).add(0.75, drum(62), 0.9)
    roll(track, 0, 0.75, 8, 0.6)
    blow(track, 0.75, 0.4, "/6, /3:2.5", 0.8, horn)
    return track


def player_levels_up():
    track = Track(1.7, wet=0.3).add(0.42, bell(86), 0.5).add(0.42, bell(93), 0.25)
    sweep(track, 0, 0.06, "1 2 3 5 6 1' 3' 5'", 0.55)
    return track


def curtain_rises():
    track = Track(2.6, room=1.8, wet=0.4).add(0, gong(147, 2.5), 0.35)
    sweep(track, 0.05, 0.075, "3' 2' 1' 6 5 3 2 1", 0.45)
    return track.add(0.75, zither(69, scoop=2), 0.6)


def click():
    return Track(0.16, room=0.2, wet=0.12).add(0, woodblock(1080))


def cancel():
    return Track(0.26, room=0.2, wet=0.12).add(0, woodblock(760), 0.8).add(0.07, woodblock(540))


def equip():
    track = Track(0.5, room=0.4).add(0, whoosh(0.11, 2200, 4600), 0.35).add(0.08, drum(190, 0.15), 0.5)
    return track.add(0.08, cymbal(0.2), 0.6).add(0.08, bell(91, 0.35), 0.45)


def chest_opens():
    track = Track(1.4).add(0, woodblock(300), 0.9).add(0.09, woodblock(410), 0.7).add(0.1, whoosh(0.3, 300, 900), 0.3)
    sweep(track, 0.26, 0.055, "5' 1'' 6' 3'' 2'' 5'' 3'' 6''", 0.4, bell)
    return track


def refusal():
    track = Track(0.45, room=0.3)
    for start, pitch in ((0, 53), (0.13, 47)):
        track.add(start, lute(pitch, 0.22)).add(start, lute(pitch + 1, 0.22), 0.5).add(start, woodblock(260), 0.4)
    return track


def forged():
    track = Track(1.5)
    for start in (0, 0.17):
        track.add(start, bell(88, 0.25), 0.6).add(start, cymbal(0.12), 0.5)
    sweep(track, 0.36, 0.025, "1 5 1' 3'", 0.5)
    return track.add(0.38, bell(86), 0.45)


def general_joins():
    track = Track(1.5).add(0, drum(130, 0.4), 0.5).add(0.34, gong(587, 0.9, 0.1), 0.3)
    pluck(track, 0, 0.34, "5 6 /1'", 0.7)
    return track


def great_general_joins():
    track = Track(3.0, room=1.6, wet=0.32).add(0.5, gong(147, 2.4), 0.7).add(0.5, cymbal(1.4), 0.4)
    sweep(track, 0, 0.05, "1, 3, 5, 6, 1 2 3 5 6 1'", 0.45)
    blow(track, 0.5, 0.3, "5' 6' /1'':3.5", 0.7)
    sweep(track, 0.85, 0.12, "1'' 3'' 5'' 3'' 6''", 0.16, bell)
    return track


def troop_levels_up():
    track = Track(1.2).add(0, drum(110, 0.4), 0.6).add(0.13, drum(110, 0.4), 0.6).add(0.26, drum(80), 0.7)
    blow(track, 0, 0.26, "1 3 5:2", 0.8, horn)
    return track


def stars(count):
    """One chime for each star won, in step with the stars as they appear."""
    track = Track(1.0 + 0.2 * count, wet=0.3)
    for index, pitch in enumerate(pitches("1'' 3'' 5''")[:count]):
        track.add(0.15 * index, bell(pitch), 0.6, 0.3 * (index - 1)).add(0.15 * index, zither(pitch - 12), 0.4)
    return track


def victory():
    beat, fanfare = 0.36, "5, 1 2 3 5:1 3 5 6 5 /1':3"
    track = Track(4.4, room=1.5, wet=0.3).add(5 * beat, gong(147, 2.5), 0.6).add(5 * beat, cymbal(1.6), 0.4)
    blow(track, 0, beat, fanfare, 0.7, horn)
    blow(track, 0, beat, fanfare, 0.35, shift=12, pan=-0.3)
    strum(track, 0, beat, "1,:2 5,:2 2:1 1:3", 0.35)
    for when in (0, 1, 2, 3, 4, 4.5, 5):
        track.add(when * beat, drum(74), 0.55)
    return track


def defeat():
    track = Track(4.4, room=2.2, wet=0.4).add(0, gong(82, 3.5, -0.08), 0.5).add(2.1, drum(54, 1.4), 0.5)
    blow(track, 0.1, 0.5, "/3':1.5 2' 1':1 5:1 6:3", 0.6)
    pluck(track, 0.1, 0.5, "6,:2 2,:2 6,,", 0.55)
    return track
