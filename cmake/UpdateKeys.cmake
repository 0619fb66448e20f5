# The publisher's public keys whose signatures on the version file the program trusts. Unset, the
# build trusts a development key pair made in the build folder (the private half stays
# there: nothing installs or packages it), which the demo service and the tests sign with.
set(ORVANE_UPDATE_KEYS "" CACHE STRING
    "Raw Ed25519 public keys (base64, a list) that may sign update offers; empty: a development key")
find_program(OPENSSL_COMMAND openssl REQUIRED)
set(ORVANE_DEVELOPMENT_UPDATE_KEY ${CMAKE_BINARY_DIR}/update-key/development-signing.pem)
if(NOT EXISTS ${ORVANE_DEVELOPMENT_UPDATE_KEY})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/update-key)
    execute_process(COMMAND ${OPENSSL_COMMAND} genpkey -algorithm ed25519
            -out ${ORVANE_DEVELOPMENT_UPDATE_KEY}
        RESULT_VARIABLE keyResult)
    if(NOT keyResult EQUAL 0)
        message(FATAL_ERROR "Could not make the development update key pair")
    endif()
endif()
if(ORVANE_UPDATE_KEYS)
    set(ORVANE_TRUSTED_UPDATE_KEYS ${ORVANE_UPDATE_KEYS})
else()
    # The public key's DER form ends with the raw 32 bytes.
    execute_process(
        COMMAND ${OPENSSL_COMMAND} pkey -in ${ORVANE_DEVELOPMENT_UPDATE_KEY} -pubout -outform DER
        COMMAND tail -c 32
        COMMAND base64 -w0
        OUTPUT_VARIABLE ORVANE_TRUSTED_UPDATE_KEYS RESULT_VARIABLE keyResult)
    if(NOT keyResult EQUAL 0)
        message(FATAL_ERROR "Could not read the development update key")
    endif()
endif()
foreach(key IN LISTS ORVANE_TRUSTED_UPDATE_KEYS)
    string(LENGTH "${key}" keyLength)
    if(NOT keyLength EQUAL 44 OR NOT key MATCHES "^[A-Za-z0-9+/]+=$")
        message(FATAL_ERROR "ORVANE_UPDATE_KEYS holds \"${key}\", which is not a raw Ed25519 "
            "public key in base64 (44 characters)")
    endif()
endforeach()
