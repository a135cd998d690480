# Copies the shipped data beside a program: SOURCE/komnaty/*.tp into TARGET/komnaty/, and SOURCE/demo.tpr into
# TARGET/ when there is one. Run with cmake -P at build time, so that files added to data/ are picked up without
# configuring again.
file(GLOB collections "${SOURCE}/komnaty/*.tp")
if(collections)
  file(COPY ${collections} DESTINATION "${TARGET}/komnaty")
endif()
if(EXISTS "${SOURCE}/demo.tpr")
  file(COPY "${SOURCE}/demo.tpr" DESTINATION "${TARGET}")
endif()
