# Instrumentation of every target, the core included, so that a fault inside the core stops the
# run where it happens: AddressSanitizer and UndefinedBehaviorSanitizer for the sanitizer test
# build and for the fuzz targets, plus libFuzzer's coverage for the latter; ThreadSanitizer, which
# cannot share a build with AddressSanitizer, for the tests whose calls run on a worker thread. No
# error is let pass.
if(KV_TSAN AND (KV_SANITIZE OR KV_FUZZ))
    message(FATAL_ERROR "KV_TSAN builds a tree of its own, without KV_SANITIZE and KV_FUZZ")
endif()
if(KV_TSAN)
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
endif()
if(KV_SANITIZE OR KV_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(KV_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
