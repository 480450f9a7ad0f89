# The stack that a program's main thread reserves; the system commits only the part in use. The
# tree control deletes an item's subtree by recursion, some 145 bytes a level under Wine, so that
# the default of 2 MB overflows at about 15,000 levels of nested groups. The peer keeps that
# recursion short; 16 MB would still hold it for 100,000 levels, should any other path of the
# control recurse as deep as the menu.
function(kv_reserve_program_stack target)
    target_link_options(${target} PRIVATE -Wl,--stack,16777216)
endfunction()
