# zunto_library(<name> [FOLDERS <folder>...] [PUBLIC <target>...] [PRIVATE <target>...])
# A static library of every source below the folders (by default the current one), except main.cpp.
function(zunto_library name)
    cmake_parse_arguments(arg "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
    if(NOT arg_FOLDERS)
        set(arg_FOLDERS .)
    endif()
    list(TRANSFORM arg_FOLDERS APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDERS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    if(NOT sources) # Headers only.
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE ${arg_PUBLIC})
        return()
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# zunto_tests(<name> <target>... [FOLDER <folder>])
# The GoogleTest program test-<name>, of every source below the folder (by default the current one).
function(zunto_tests name)
    cmake_parse_arguments(arg "" "FOLDER" "" ${ARGN})
    if(NOT arg_FOLDER)
        set(arg_FOLDER .)
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_FOLDER}/*.cpp)
    add_executable(test-${name} ${sources})
    target_compile_options(test-${name} PRIVATE -O0) # Test bodies take long to optimise and no time to run.
    target_link_libraries(test-${name} PRIVATE ${arg_UNPARSED_ARGUMENTS} GTest::gmock GTest::gtest_main)
    gtest_discover_tests(test-${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                         TEST_PREFIX ${name}. PROPERTIES TIMEOUT 1200)
endfunction()
