# Stands alone: the engine and the base game's items only.
