# The publisher's OpenPGP public keyring, against which apt checks the signature of the
# publisher's package repository; the orvane-apt-source package installs it. Unset, the build
# trusts a development key pair made beside the update key in update-key/: the demo service and
# the tests sign their repository with its secret half, which stays there (nothing installs or
# packages it).
set(ORVANE_APT_KEYRING "" CACHE FILEPATH
    "The publisher's OpenPGP public keys that sign the apt repository; empty: a development key")
find_program(GPG_COMMAND gpg REQUIRED)
find_program(GPGCONF_COMMAND gpgconf REQUIRED)
set(ORVANE_DEVELOPMENT_APT_KEY ${CMAKE_BINARY_DIR}/update-key/development-apt-signing.asc)
set(ORVANE_DEVELOPMENT_ARCHIVE_KEYRING
    ${CMAKE_BINARY_DIR}/update-key/development-archive-keyring.gpg)

# gpg runs in a home folder of its own under /tmp, as its agent's socket path must stay short;
# the agent is stopped and the folder removed afterwards.
function(orvane_make_gpg_home variable)
    execute_process(COMMAND mktemp -d /tmp/orvane-gpg.XXXXXX
                    OUTPUT_VARIABLE home OUTPUT_STRIP_TRAILING_WHITESPACE
                    COMMAND_ERROR_IS_FATAL ANY)
    set(${variable} ${home} PARENT_SCOPE)
endfunction()

function(orvane_end_gpg_home home)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env GNUPGHOME=${home} ${GPGCONF_COMMAND} --kill all)
    file(REMOVE_RECURSE ${home})
endfunction()

function(orvane_run_gpg home)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env GNUPGHOME=${home}
                            ${GPG_COMMAND} --batch --quiet ${ARGN}
                    RESULT_VARIABLE gpgResult OUTPUT_QUIET ERROR_VARIABLE gpgErrors)
    if(NOT gpgResult EQUAL 0)
        orvane_end_gpg_home(${home})
        message(FATAL_ERROR "gpg ${ARGN} failed: ${gpgErrors}")
    endif()
endfunction()

if(NOT EXISTS ${ORVANE_DEVELOPMENT_APT_KEY} OR NOT EXISTS ${ORVANE_DEVELOPMENT_ARCHIVE_KEYRING})
    file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/update-key)
    orvane_make_gpg_home(home)
    orvane_run_gpg(${home} --pinentry-mode loopback --passphrase ""
        --quick-generate-key "Orvane development archive (not for release)" ed25519 sign never)
    orvane_run_gpg(${home} --pinentry-mode loopback --passphrase "" --armor --yes
        --output ${ORVANE_DEVELOPMENT_APT_KEY} --export-secret-keys)
    file(CHMOD ${ORVANE_DEVELOPMENT_APT_KEY} PERMISSIONS OWNER_READ OWNER_WRITE)
    orvane_run_gpg(${home} --yes --output ${ORVANE_DEVELOPMENT_ARCHIVE_KEYRING} --export)
    orvane_end_gpg_home(${home})
endif()

if(ORVANE_APT_KEYRING)
    # The publisher's file may be binary or armoured and must hold public keys only; the package
    # carries them in binary form, as apt reads a ".gpg" keyring.
    set(ORVANE_ARCHIVE_KEYRING ${CMAKE_BINARY_DIR}/update-key/publisher-archive-keyring.gpg)
    orvane_make_gpg_home(home)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env GNUPGHOME=${home}
                            ${GPG_COMMAND} --batch --with-colons --show-keys ${ORVANE_APT_KEYRING}
                    OUTPUT_VARIABLE shown RESULT_VARIABLE showResult ERROR_QUIET)
    if(NOT showResult EQUAL 0 OR NOT shown MATCHES "(^|\n)pub:" OR shown MATCHES "(^|\n)sec:")
        orvane_end_gpg_home(${home})
        message(FATAL_ERROR "ORVANE_APT_KEYRING (${ORVANE_APT_KEYRING}) must hold OpenPGP "
            "public keys and no secret key")
    endif()
    orvane_run_gpg(${home} --import ${ORVANE_APT_KEYRING})
    orvane_run_gpg(${home} --yes --output ${ORVANE_ARCHIVE_KEYRING} --export)
    orvane_end_gpg_home(${home})
else()
    set(ORVANE_ARCHIVE_KEYRING ${ORVANE_DEVELOPMENT_ARCHIVE_KEYRING})
endif()
