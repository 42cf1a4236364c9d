# Builds on the platform alone.
