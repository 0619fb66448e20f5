# Run by CPack on the installed files before it packs them: takes the compilers' version notes
# (the .comment section) out of the program, the component and qv3-register, as Debian's own
# packages do. CPack then splits off their debug information and strips them.
file(GLOB_RECURSE files LIST_DIRECTORIES false ${CPACK_TEMPORARY_DIRECTORY}/*)
foreach(file IN LISTS files)
    if(IS_SYMLINK ${file})
        continue()
    endif()
    file(READ ${file} magic LIMIT 4 HEX)
    if(magic STREQUAL "7f454c46")
        execute_process(COMMAND objcopy --remove-section=.comment ${file}
                        COMMAND_ERROR_IS_FATAL ANY)
    endif()
endforeach()
