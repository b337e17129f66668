"""The hub."""
from layouts.kit import *


@layout("main")
def hub():
    return backdrop("backdrop/campaign.jpg")
