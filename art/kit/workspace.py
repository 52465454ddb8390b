"""Where the bake keeps its tools and caches, and the one random source that every room script draws from."""
import os
import random

WORK = os.environ["ART_WORK"]
FURNITURE = os.path.join(WORK, "furniture")
ICONS = os.path.join(WORK, "npm", "node_modules", "@iconify-json")
CACHE = os.path.join(WORK, "cache")
os.makedirs(CACHE, exist_ok=True)

# Seeded once per room, so that a room rebuilds the same clutter every time it is baked.
RANDOM = random.Random(int(os.environ.get("ART_SEED", "4")))
