"""Paints the backdrops of the screens, the logo and the markers of the campaign map."""
from art.paint import picture
from art.scenery import backdrops, campaign, emblems, props
from art.scenery.wash import paper_grain, rng

BACKDROP_DENSITY = 1.5
BACKDROPS = {
    "sceneBack": backdrops.lake,
    "backdrop/title": backdrops.title,
    "backdrop/campaign": campaign.chart,
    "backdrop/tavern": backdrops.tavern,
    "backdrop/school": backdrops.school,
    "backdrop/arena": backdrops.arena,
    "backdrop/tower": backdrops.tower,
    "backdrop/camp": backdrops.camp,
    "backdrop/hall": backdrops.hall,
}
TOWN_SIZE = 64, 56
WAR_DRUM_SIZE = 72, 76
MARKERS = {
    "town_1": (emblems.village, TOWN_SIZE),
    "town_2": (emblems.fort, TOWN_SIZE),
    "town_3": (emblems.pass_gate, TOWN_SIZE),
    "town_4": (emblems.walled_city, TOWN_SIZE),
    "town_5": (emblems.palace, TOWN_SIZE),
    "town_6": (emblems.river_port, TOWN_SIZE),
    "camp": (emblems.camp, (48, 44)),
    "cave": (emblems.cave, (56, 52)),
}


def build(out):
    for name, draw in BACKDROPS.items():
        rng.seed(name)
        with picture(out / f"{name}.jpg", backdrops.WIDTH, backdrops.HEIGHT, BACKDROP_DENSITY):
            draw()
            paper_grain()
    rng.seed("logo")
    with picture(out / "ui/logo.png", *emblems.LOGO_SIZE):
        emblems.logo()
    # The camp's war drum stands on the screens' own ground, where no panel covers it at any window size.
    rng.seed("war_drum")
    with picture(out / "ui/war_drum.png", *WAR_DRUM_SIZE):
        props.war_drum(WAR_DRUM_SIZE[0] / 2, WAR_DRUM_SIZE[1] - 3, 0.68)
    for name, (draw, size) in MARKERS.items():
        rng.seed(name)
        with picture(out / f"ui/{name}.png", *size):
            emblems.marker(draw, *size)
