# The settings of a build: keys, identifiers and addresses. Change one with -DNAME=value.

# --- The platform layer ---

find_file(SKARNEL_FONT_FILE OCRABold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/ocr-a REQUIRED DOC "The OCR-A font that every text is set in")

# --- The game ---

# --- The SDK: its ad and catalogue service ---

# --- The SDK: the social network and the message broker ---
