# Run by CPack (CPACK_PRE_BUILD_SCRIPTS) on the files it has staged for a
# package. For a .deb it does what Debian's packaging tools do to a
# package's documents: the manual page and the changelog compressed with
# gzip -9n (no name, no time stamp, so the bytes do not depend on the build),
# and the copyright file in the package's documentation folder. Other
# packages (a ZIP of the Windows program, say) are left as staged.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()
find_program(GZIP gzip REQUIRED)
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
set(docs "${root}/${CPACK_OPRAVITELNOST_DOCDIR}")
set(manual "${root}/${CPACK_OPRAVITELNOST_MANDIR}/man1/opravitelnost.1")

function(compress source target)
  execute_process(COMMAND ${GZIP} -9n INPUT_FILE "${source}" OUTPUT_FILE "${target}" COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD "${target}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endfunction()

compress("${manual}" "${manual}.gz")
file(REMOVE "${manual}")
file(MAKE_DIRECTORY "${docs}")
compress("${CPACK_OPRAVITELNOST_PACKAGING_DIR}/changelog" "${docs}/changelog.gz")
file(COPY_FILE "${CPACK_OPRAVITELNOST_PACKAGING_DIR}/copyright" "${docs}/copyright")
file(CHMOD "${docs}/copyright" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
