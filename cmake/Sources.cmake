# Adds every .cpp file beneath the given folders to a target, so that a new file is listed nowhere.
function(target_folders target)
    foreach(folder IN LISTS ARGN)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
        target_sources(${target} PRIVATE ${sources})
    endforeach()
endfunction()

# One layer of src/. Layers are object libraries, because a static library would drop the components that only
# scene data names.
function(add_layer name)
    add_library(${name} OBJECT)
    target_folders(${name} ${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
