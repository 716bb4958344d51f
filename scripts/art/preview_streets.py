"""Writes /tmp/layout_<name>.svg: each backdrop with its path strips laid on (for checking only)."""
from street import layout_preview

PATHS = {
    "nachbarschaft": ("sidewalk", "road", "corridor"),
    "skatepark": ("sidewalk", "road", "corridor"),
    "innenstadt": ("sidewalk_tiles", "road", "corridor"),
    "mall": ("sidewalk_tiles", "road", "corridor_carpet"),
    "beach": ("sidewalk_boardwalk", "road", "corridor"),
    "halloween": ("sidewalk_night", "road_night", "corridor"),
    "retro": ("sidewalk_neon", "road_night", "corridor"),
    "school": ("sidewalk", "road", "corridor"),
    "street": ("sidewalk_tiles", "road", "corridor"),
    "subway": ("sidewalk_tiles", "road", "corridor"),
    "park": ("sidewalk_gravel", "road", "corridor"),
    "football": ("sidewalk", "road", "corridor"),
    "marina": ("sidewalk_boardwalk", "road", "corridor"),
    "arcade": ("sidewalk_neon", "road_night", "corridor_carpet"),
}

if __name__ == "__main__":
    import sys
    names = sys.argv[1:] or list(PATHS)
    for n in names:
        s, r, c = PATHS[n]
        layout_preview("/tmp/layout_%s.svg" % n, bg="street/bg_" + n, side="street/" + s, rd="street/" + r, cor="street/" + c)
