"""The game's icons: small inked illustrations for its screens, items and skills."""
from art.icons import interface


def build(out):
    interface.build(out)
