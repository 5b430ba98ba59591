# Fills the program folder beside the executable from the shipped files:
#   cmake -DSOURCE=<resources/program> -DDESTINATION=<program folder> -P programfolder.cmake
# The program's own files (language file, help, pictures) are refreshed at every build. The user's
# files are only created where they are missing, so that a build never resets the settings (the
# first-run flag with them), the requisites, the search history, the downloaded price list or the
# saved orders of the program folder it builds into.
cmake_minimum_required(VERSION 3.25)

set(user_files par.ini user.ini search.ini pricenew.txt draft send)

file(GLOB entries RELATIVE "${SOURCE}" "${SOURCE}/*")
foreach(entry IN LISTS entries)
    if(entry IN_LIST user_files AND EXISTS "${DESTINATION}/${entry}")
        continue()
    endif()
    file(COPY "${SOURCE}/${entry}" DESTINATION "${DESTINATION}")
endforeach()
