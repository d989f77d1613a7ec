# The settings of a build: keys, identifiers and addresses. Change one with -DNAME=value.

# --- The platform layer ---

find_file(SKARNEL_FONT_FILE OCRABold.ttf PATHS /usr/share/fonts /usr/local/share/fonts
          PATH_SUFFIXES truetype/ocr-a REQUIRED DOC "The OCR-A font that every text is set in")

# --- The game ---

# The saved record's passphrase is the HMAC-MD5 of the message under the key, in hexadecimal. A build
# with other values cannot read this one's records.
set(SKARNEL_SAVE_HMAC_KEY "orb" CACHE STRING "The HMAC key of the saved record's passphrase")
set(SKARNEL_SAVE_HMAC_MESSAGE "slot" CACHE STRING "The message of the saved record's passphrase")

set(SKARNEL_SOCIAL_APP_ID "skarnel" CACHE STRING "The game's identifier at the social network")

# SKARNEL_ANDROID_BOARD_TEKKO and so on, and SKARNEL_ANDROID_BOARD_ALL for the board of all heroes.
foreach(board tekko flappy vader brusk ironman spiderman zombie joker all)
  string(TOUPPER "SKARNEL_ANDROID_BOARD_${board}" setting)
  set(${setting} "skarnel_${board}" CACHE STRING "The identifier of the leaderboard '${board}' on Android")
  list(APPEND android_board_settings ${setting})
endforeach()

# --- The SDK: its ad and catalogue service ---

# --- The SDK: the social network and the message broker ---
