# Writes the SOURCE_DATE_EPOCH the build is made with to the file STAMP, and
# touches the file only when the date changed: the steps that record the date
# depend on it, so that another date makes them run again and none runs twice
# for the same one.
#   cmake -DSTAMP=FILE -P SourceDateEpoch.cmake
file(CONFIGURE OUTPUT ${STAMP} CONTENT "$ENV{SOURCE_DATE_EPOCH}\n")
