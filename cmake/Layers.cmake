# The program's libraries by layer, from the bottom up. A library may link
# only libraries of a lower layer (and Qt); the configure fails otherwise,
# so a dependency that climbs up cannot creep in unnoticed.
set(ORV_LAYERS
    "localisation_core pictures common_core binomial_core calculator_core"
    "listing_core"
    "combinatorics_core anagrams_core"
    "shell_core guide_core practice_core"
    "common_ui"
    "listing_ui"
    "combinatorics_ui anagrams_ui binomial_ui calculator_ui guide_ui practice_ui"
    "shell_ui"
    "orvantis"
)

function(orv_check_layers)
    set(rank 0)
    foreach(layer IN LISTS ORV_LAYERS)
        separate_arguments(members UNIX_COMMAND "${layer}")
        foreach(target IN LISTS members)
            set(rank_${target} ${rank})
        endforeach()
        math(EXPR rank "${rank} + 1")
    endforeach()
    foreach(layer IN LISTS ORV_LAYERS)
        separate_arguments(members UNIX_COMMAND "${layer}")
        foreach(target IN LISTS members)
            get_target_property(links ${target} LINK_LIBRARIES)
            foreach(link IN LISTS links)
                if(DEFINED rank_${link} AND NOT rank_${link} LESS rank_${target})
                    message(FATAL_ERROR "${target} links ${link}, which is not in a layer below it")
                endif()
            endforeach()
        endforeach()
    endforeach()
endfunction()
orv_check_layers()

# The include rules, checked by a script as one of the tests.
add_test(NAME layers COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-layers.sh)
