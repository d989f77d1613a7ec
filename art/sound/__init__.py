"""Skarnel's sounds and music, synthesised from recipes and a score. See README.md."""
