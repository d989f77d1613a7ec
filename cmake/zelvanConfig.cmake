# Gives the targets zelvan::zelvan, the whole SDK, and zelvan::zelvan_settings, its settings store alone.
# The libraries are static, so a host needs all that they were built with.
include("${CMAKE_CURRENT_LIST_DIR}/Dependencies.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/zelvanTargets.cmake")
