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

set(ZELVAN_SERVER_ADDR "https://quilbo.example/" CACHE STRING "The maker's ad and catalogue service, ending in /")
set(ZELVAN_PROBE_HOST "www.example.com" CACHE STRING "A well-known web host that tells whether we are online")
set(ZELVAN_FULL_SCREEN_ANDROID_ID "zelvan-android" CACHE STRING "The Android identifier for full-screen ads")
set(ZELVAN_VIDEO_APP_ID "zelvan" CACHE STRING "The application's identifier at the video ad network")
set(ZELVAN_SHARE_LINK "https://zelvan.example/" CACHE STRING "The link that goes with a shared message")
set(ZELVAN_NOOK_APP_NUMBER "0" CACHE STRING "The application's number in the Nook store")

# --- The SDK: the social network and the message broker ---

set(ZELVAN_SOCIAL_DOMAIN "twitter.example" CACHE STRING
    "The social network's domain, in lower case; an authorisation that leaves it is cancelled")
set(ZELVAN_SOCIAL_REST_BASE "https://api.twitter.example/1.1/" CACHE STRING
    "The base address of the social network's REST interface")
set(ZELVAN_SOCIAL_REQUEST_TOKEN_ADDRESS "https://api.twitter.example/oauth/request_token" CACHE STRING
    "Where an authorisation gets its request token")
set(ZELVAN_SOCIAL_AUTHORIZE_ADDRESS "https://api.twitter.example/oauth/authorize" CACHE STRING
    "The authorisation page")
set(ZELVAN_SOCIAL_ACCESS_TOKEN_ADDRESS "https://api.twitter.example/oauth/access_token" CACHE STRING
    "Where an authorisation gets its access token")
set(ZELVAN_SOCIAL_NONCE_KEY "quvern" CACHE STRING "The HMAC key that OAuth nonces are made with")

# The maker's application, as which the promotional posting speaks. The defaults are placeholders.
set(ZELVAN_SOCIAL_CONSUMER_KEY "PlaceholderConsumerKey" CACHE STRING "The application's OAuth consumer key")
set(ZELVAN_SOCIAL_CONSUMER_SECRET "PlaceholderConsumerSecret000000000000000000" CACHE STRING
    "The application's OAuth consumer secret")
set(ZELVAN_SOCIAL_CALLBACK_ADDRESS "https://www.zelvan.example/" CACHE STRING
    "The application's OAuth callback address")

set(ZELVAN_BROKER_HOST "broker.zelvan.example" CACHE STRING "The message broker of rooms that name none")
