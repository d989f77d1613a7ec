# Runs during an installation, when the prefix is known: writes the desktop entry `template` to `entry`.
# A desktop's PATH need not hold the prefix, so the entry names the program by its full path.
function(write_desktop_entry template entry program)
  cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX OUTPUT_VARIABLE prefix)
  cmake_path(ABSOLUTE_PATH program BASE_DIRECTORY "${prefix}" NORMALIZE)

  # Escaped as a quoted argument, and then as a value of the file.
  string(REGEX REPLACE [[(["`$\])]] [[\\\1]] program "${program}")
  string(REPLACE [[\]] [[\\]] program "${program}")
  string(REPLACE "%" "%%" program "${program}")
  configure_file("${template}" "${entry}" @ONLY)
endfunction()
