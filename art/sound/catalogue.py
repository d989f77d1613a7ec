"""Every sound file of the game, by its path under assets/."""

from . import effects, heroes, jingles
from .mastering import master_effect, master_jingle, master_music
from .theme import theme

THEME = "snd/mp3/themeFinal.mp3"

# The trims are in dB: the more often a sound is heard, or the longer it lasts, the further back it stands.
SHARED = {
    "snd/wav/click.wav": (effects.click, -3),
    "snd/wav/transition.wav": (effects.carousel_step, -4),
    "snd/wav/spawnenemy.wav": (effects.enemy_spawn, -4),
    "snd/wav/enemyhit.wav": (effects.enemy_hit, -2),
    "snd/wav/enemykill.wav": (effects.enemy_kill, -2),
    "snd/wav/explosion.wav": (effects.explosion, 1),
    "snd/wav/powerup pickup.wav": (effects.powerup, 0),
    "snd/wav/respawnplayer.wav": (effects.respawn, 0),
    "snd/wav/shuriken.wav": (effects.shuriken, -1),
    "snd/wav/missile.wav": (effects.missile, -1),
    "snd/mp3/laser.mp3": (effects.laser, -2),
    "notify.mp3": (effects.notification, 1),
}
JUMP_TRIM, WEAPON_TRIM, DEATH_TRIM = -3, -2, 1

HEROES = {
    "ninja": (heroes.Ninja, jingles.NINJA),
    "flappy": (heroes.Flappy, jingles.FLAPPY),
    "vader": (heroes.Vader, jingles.VADER),
    "brusk": (heroes.Brusk, jingles.BRUSK),
    "ironman": (heroes.Ironman, jingles.IRONMAN),
    "spiderman": (heroes.Spiderman, jingles.SPIDERMAN),
    "zombie": (heroes.Zombie, jingles.ZOMBIE),
    "joker": (heroes.Joker, jingles.JOKER),
}

IRREGULAR_PATHS = {
    "snd/wav/jump - vader.wav": "snd/wav/jump - vaderfix.wav",
    "snd/wav/death - vader.wav": "snd/wav/death - vaderfix.wav",
    "snd/wav/weapon - brusk.wav": "snd/mp3/weapon - brusk.mp3",
}


def render():
    """Gives (path, finished sound) for each file."""
    for path, (recipe, trim) in SHARED.items():
        yield path, master_effect(recipe(), trim)
    for stem, (hero, jingle) in HEROES.items():
        for recipe, trim in (hero.jump, JUMP_TRIM), (hero.weapon, WEAPON_TRIM), (hero.death, DEATH_TRIM):
            path = f"snd/wav/{recipe.__name__} - {stem}.wav"
            yield IRREGULAR_PATHS.get(path, path), master_effect(recipe(), trim)
        yield f"snd/mp3/gameover - {stem}.mp3", master_jingle(jingle())
    yield THEME, master_music(theme())
