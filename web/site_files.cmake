# cmake -DSITE=<folder> -P site_files.cmake: writes <folder>/files.json, a
# JSON array of the path of every file in the folder relative to it, in
# name order, files.json itself included.
file(GLOB_RECURSE files RELATIVE ${SITE} ${SITE}/*)
list(APPEND files files.json)
list(REMOVE_DUPLICATES files)
list(SORT files)
set(json "[")
set(separator "")
foreach(file IN LISTS files)
  string(APPEND json "${separator}\n  \"${file}\"")
  set(separator ",")
endforeach()
string(APPEND json "\n]\n")
file(WRITE ${SITE}/files.json.new "${json}")
file(COPY_FILE ${SITE}/files.json.new ${SITE}/files.json ONLY_IF_DIFFERENT)
file(REMOVE ${SITE}/files.json.new)

# How much a visitor downloads at most, for the record: the whole site as one
# gzip-compressed archive.
get_filename_component(archive ${SITE}/../site.tar.gz ABSOLUTE)
file(GLOB_RECURSE paths ${SITE}/*)
file(ARCHIVE_CREATE OUTPUT ${archive} PATHS ${paths} FORMAT gnutar COMPRESSION GZip)
file(SIZE ${archive} bytes)
file(REMOVE ${archive})
list(LENGTH files count)
math(EXPR kilobytes "(${bytes} + 1023) / 1024")
message(STATUS "The site: ${count} files, ${kilobytes} KB gzip-compressed")
