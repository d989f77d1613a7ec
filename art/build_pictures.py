#!/usr/bin/python3
"""Builds the pictures and particle files of assets/ from art/pictures/ and art/particles/."""

import io
import re
import shutil
import subprocess
from concurrent.futures import ThreadPoolExecutor
from itertools import product
from pathlib import Path

import numpy as np
from PIL import Image, ImageOps

ART = Path(__file__).resolve().parent
ASSETS = ART.parent / "assets"
FRAME_TABLES = ART.parent / "src/game/shell/img/zt"

HERO = (303, 303)
ENEMY = (300, 300)

# File under assets/: its drawing in art/pictures/ and its size in pixels.
HEROES = {
    "img/tekko.png": ("heroes/knife-thrower", HERO),
    "img/tekko-profile.png": ("heroes/knife-thrower-running", HERO),
    "img/flapp_small.png": ("heroes/hen", HERO),
    "img/vader.png": ("heroes/lord", HERO),
    "img/Vader_profile.png": ("heroes/lord-running", HERO),
    "img/brusk.png": ("heroes/lumberjack", HERO),
    "img/brusk_profile.png": ("heroes/lumberjack-running", HERO),
    "img/Ironman.png": ("heroes/stove", HERO),
    "img/Ironman_profile.png": ("heroes/stove-running", HERO),
    "img/spiderman.png": ("heroes/spider", HERO),
    "img/spiderman_profile.png": ("heroes/spider-running", HERO),
    "img/Hulk.png": ("heroes/zombie", HERO),
    "img/small_profile.png": ("heroes/zombie-running", HERO),
    "img/small_joker.png": ("heroes/jester", HERO),
    "img/joker_profile_small.png": ("heroes/jester-running", HERO),
}

PICTURES = {
    "img/red.png": ("enemies/biter", ENEMY),
    "img/blue.png": ("enemies/frog", ENEMY),
    "img/Pink.png": ("enemies/brute", (540, 540)),
    "img/yellow.png": ("enemies/ghost", ENEMY),
    "img/Thief.png": ("enemies/thief", ENEMY),
    "img/orange.png": ("enemies/gentleman", ENEMY),
    "img/knife.png": ("weapons/knife", (186, 32)),
    "img/lightsaber2.png": ("weapons/sabre", (202, 42)),
    "img/fist.png": ("weapons/glove", (172, 112)),
    "img/spiderweb.png": ("weapons/web", (138, 174)),
    "img/playing card.jpg": ("weapons/card", (60, 94)),
    # One pixel to the unit: the eggs' bodies are traced from these pixels.
    "img/egg.png": ("weapons/egg", (93, 58)),
    "img/egg2.png": ("weapons/egg-cracked", (93, 58)),
    "img/eggpiece.png": ("weapons/egg-broken", (93, 58)),
    "img/BRICK.png": ("arena/brick", (136, 136)),
    "img/guessbox_3.png": ("arena/mystery-box", (276, 276)),
    "Lava-1.png": ("arena/lava-molten", (200, 200)),
    "Lava-2.png": ("arena/lava-crusted", (200, 200)),
    "PAUSE.png": ("arena/pause", (200, 200)),
    "img/pause popup.png": ("pause-panel", (1119, 741)),
    "img/module.png": ("game-over-strip", (434, 402)),
    "img/modulechar.png": ("carousel-strip", (434, 274)),
    "img/check.png": ("carousel-check", (140, 112)),
    "icon.png": ("icon", (256, 256)),
}

BACKGROUNDS = {
    "img/bg.png": ("arena/night", (1966, 1471)),
    "img/bgsmall.png": ("arena/night", (983, 736)),
}

SHEETS = {"zt0": (2048, 1926), "zt1": (503, 980)}

# Frame name: its drawing. The frames that the game never shows are not listed and stay empty.
FRAMES = {
    "A_9.png": "control-jump",
    "B_9.png": "control-fire",
    "Joystick_center.png": "control-stick",
    "Joystick_left.png": "control-stick-left",
    "Joystick_right.png": "control-stick-right",
    "logo.png": "logo",
    "Game Over.png": "game-over",
    "play.png": "button-play",
    "hero select.png": "button-heroes",
    "Leader.png": "button-ranks",
    "Invite.png": "button-invite",
    "back button.png": "button-back",
    "arrows.png": "carousel-arrows",
    "Life.png": "arena/heart",
    "LIFE1.png": "arena/hit-point-big",
    "LIFE2.png": "arena/hit-point",
    "CUTTING_1.png": "weapons/fire-ring",
    "boom.png": "weapons/blast",
    "chainsaw.png": "weapons/chainsaw",
    "explosive.png": "weapons/dynamite",
    "explosive2.png": "weapons/bomb",
    "lightsaber2.png": "weapons/sabre",
    "playing card.png": "weapons/card",
    "rocket.png": "weapons/missile",
    "star.png": "weapons/shuriken",
}

# Directory under assets/: the configuration and the texture in art/particles/.
EMITTERS = {
    ".": ("glove-trail.pex", "flame.svg"),
    "particle 5": ("embers-molten.pex", "ember.svg"),
    "particle 5/particle": ("embers-crusted.pex", "ember.svg"),
}

CARD_EDGE = "#2aa9ff"
HERO_RIM = 6  # pixels


def render(svg, size):
    width, height = size
    png = subprocess.check_output(["rsvg-convert", "-w", str(width), "-h", str(height), svg])
    return Image.open(io.BytesIO(png)).convert("RGBA")


def draw(drawing, size):
    return render(ART / "pictures" / f"{drawing}.svg", size)


def save(image, name):
    path = ASSETS / name
    path.parent.mkdir(parents=True, exist_ok=True)
    if path.suffix == ".jpg":
        opaque = Image.alpha_composite(Image.new("RGBA", image.size, CARD_EDGE), image)
        opaque.convert("RGB").save(path, quality=95, subsampling=0)
    else:
        image.save(path)
        subprocess.check_call(["optipng", "-quiet", "-o2", "-nx", path])


def box_blur(pixels, radius):
    span = 2 * radius + 1
    for _ in range(2):
        sums = np.pad(pixels, ((radius + 1, radius), (0, 0), (0, 0)), mode="edge").cumsum(axis=0)
        pixels = ((sums[span:] - sums[:-span]) / span).swapaxes(0, 1)
    return pixels


def deband(image):
    """Hides the steps of slow, dark gradients under an ordered dither, which still compresses well."""
    pixels = np.asarray(image.convert("RGB"), dtype=float)
    smooth = box_blur(pixels, 10)
    away_from_edges = (np.abs(smooth - pixels) < 1).all(axis=2, keepdims=True)
    thresholds = (np.array([[0, 8, 2, 10], [12, 4, 14, 6], [3, 11, 1, 9], [15, 7, 13, 5]]) + 0.5) / 16
    rows, columns = np.indices(pixels.shape[:2])
    dithered = np.where(away_from_edges, smooth, pixels) + thresholds[rows % 4, columns % 4, None]
    return Image.fromarray(dithered.astype(np.uint8))


def add_rim(image, width):
    """Grows the picture by a white rim, which makes the player the easiest thing to find in a dark arena."""
    image = ImageOps.expand(image, width)
    alpha = np.asarray(image.getchannel("A"))
    offsets = product(range(-width, width + 1), repeat=2)
    grown = np.max([np.roll(alpha, by, axis=(0, 1)) for by in offsets if np.hypot(*by) < width + 0.3], axis=0)
    rim = Image.new("RGBA", image.size, "white")
    rim.putalpha(Image.fromarray(grown))
    return Image.alpha_composite(rim, image)


def read_frames(sheet):
    """The sheet's frame table as {name: (x, y, width, height)}."""
    table = (FRAME_TABLES / f"{sheet}.inc").read_text()
    rows = re.findall(r'^\s*\{"([^"]+)",([\d, ]+)\},', table, re.MULTILINE)
    return {name: tuple(map(int, numbers.split(","))) for name, numbers in rows}


def build_hero(name):
    drawing, (width, height) = HEROES[name]
    hero = draw(drawing, (width - 2 * HERO_RIM, height - 2 * HERO_RIM))
    save(add_rim(hero, HERO_RIM), name)


def build_picture(name):
    save(draw(*PICTURES[name]), name)


def build_background(name):
    save(deband(draw(*BACKGROUNDS[name])), name)


def build_sheet(sheet):
    image = Image.new("RGBA", SHEETS[sheet])
    for name, (x, y, width, height) in read_frames(sheet).items():
        if name in FRAMES:
            image.paste(draw(FRAMES[name], (width, height)), (x, y))
    save(image, f"img/zt/{sheet}.png")


def build_emitter(directory):
    configuration, texture = (ART / "particles" / name for name in EMITTERS[directory])
    save(render(texture, (64, 64)), f"{directory}/texture.png")
    shutil.copyfile(configuration, ASSETS / directory / "particle.pex")


def main():
    if unplaced := set(FRAMES).difference(*map(read_frames, SHEETS)):
        raise SystemExit(f"no frame table has: {', '.join(sorted(unplaced))}")
    work = [
        (build_background, BACKGROUNDS),
        (build_sheet, SHEETS),
        (build_hero, HEROES),
        (build_picture, PICTURES),
        (build_emitter, EMITTERS),
    ]
    with ThreadPoolExecutor() as pool:
        for job in [pool.submit(build, name) for build, names in work for name in names]:
            job.result()


if __name__ == "__main__":
    main()
