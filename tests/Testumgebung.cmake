# Makes the home, XDG and temporary folders of each test entry (ORDNER: the
# entries' folders, separated by commas). The runtime folder is the owner's
# alone, as Qt wants it.
string(REPLACE "," ";" ORDNER "${ORDNER}")
foreach(d IN LISTS ORDNER)
  foreach(u home config data cache state tmp)
    file(MAKE_DIRECTORY ${d}/${u})
  endforeach()
  file(MAKE_DIRECTORY ${d}/runtime)
  file(CHMOD ${d}/runtime DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endforeach()
