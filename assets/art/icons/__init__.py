"""The game's icons: small inked illustrations for its screens, items and skills."""
from art.icons import interface, items, skills


def build(out):
    for module in (interface, items, skills):
        module.build(out)
