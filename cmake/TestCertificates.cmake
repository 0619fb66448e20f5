# Self-signed TLS certificates for the tests and benchmarks, made once in the build folder:
# "localhost" names localhost and 127.0.0.1, "elsewhere" names another host. Tests trust them
# explicitly; the system does not.
set(ORVANE_TEST_TLS_DIR ${CMAKE_BINARY_DIR}/test-tls)
find_program(OPENSSL_COMMAND openssl REQUIRED)
foreach(name IN ITEMS localhost elsewhere)
    if(name STREQUAL "localhost")
        set(altNames "DNS:localhost,IP:127.0.0.1")
    else()
        set(altNames "DNS:elsewhere.invalid")
    endif()
    if(NOT EXISTS ${ORVANE_TEST_TLS_DIR}/${name}.pem)
        file(MAKE_DIRECTORY ${ORVANE_TEST_TLS_DIR})
        execute_process(COMMAND ${OPENSSL_COMMAND} req -x509 -newkey ec
                -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 3650 -subj /CN=${name}
                -addext subjectAltName=${altNames}
                -keyout ${ORVANE_TEST_TLS_DIR}/${name}-key.pem -out ${ORVANE_TEST_TLS_DIR}/${name}.pem
            RESULT_VARIABLE certificateResult OUTPUT_QUIET ERROR_QUIET)
        if(NOT certificateResult EQUAL 0)
            message(FATAL_ERROR "Could not make the test certificate ${name}")
        endif()
    endif()
endforeach()
