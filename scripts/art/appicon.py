"""The program's icon for desktops and software centres (a 128 x 128 view box, drawn
sharp from 16 to 512 px): a cup of pink lemonade and a lemon on a sky tile."""
from svglib import *
from icons1 import cup_shape, lemon_shape


def appicon():
    d = Doc(128, 128, sw=5)
    # The tile: rounded square, sky from the top, a strip of grass below.
    d.rect(6, 6, 116, 116, 28, d.lin([("0%", SKY_T), ("70%", SKY_H), ("100%", SKY_H)]), sw=5)
    d.path("M8.5 92Q40 84 64 88T119.5 90L119.5 94Q119.5 119.5 94 119.5L34 119.5Q8.5 119.5 8.5 94Z",
           d.shade(GRASS, 0.2, 0.15), ink=False)
    d.rect(6, 6, 116, 116, 28, None, sw=5)
    # The 64-px supply pictures, doubled: their outline is then 6 px, one weight with the tile.
    d.g("translate(18 4) scale(1.55)")
    d.sw = 3.2
    cup_shape(d, 14, 22, 36, 36)
    d.end()
    d.g("translate(2 56) scale(1.05)")
    lemon_shape(d, 31, 36, 23, 17)
    d.end()
    d.save("app/lemonade")


if __name__ == "__main__":
    appicon()
