# The settings of a build: keys, identifiers and addresses. Change one with -DNAME=value.

# --- The platform layer ---

find_file(SKARNEL_FONT_FILE OCRABold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/ocr-a REQUIRED DOC "The OCR-A font that every text is set in")

# --- The game ---

# The saved record's passphrase is the HMAC-MD5 of the message under the key, in hexadecimal. A build
# with other values cannot read this one's records.
set(SKARNEL_SAVE_HMAC_KEY "orb" CACHE STRING "The HMAC key of the saved record's passphrase")
set(SKARNEL_SAVE_HMAC_MESSAGE "slot" CACHE STRING "The message of the saved record's passphrase")

# --- The SDK: its ad and catalogue service ---

# --- The SDK: the social network and the message broker ---
