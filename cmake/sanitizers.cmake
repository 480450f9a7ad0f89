# Instrumentation of every target, the core included, so that a fault inside the core stops the
# run where it happens: AddressSanitizer and UndefinedBehaviorSanitizer for the sanitizer test
# build and for the fuzz targets, plus libFuzzer's coverage for the latter. No error is let pass.
if(KV_SANITIZE OR KV_FUZZ)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
if(KV_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
