# Debian names musl's folders after glibc's multiarch names: aarch64-linux-gnu
# becomes aarch64-linux-musl, arm-linux-gnueabihf arm-linux-musleabihf, and
# mips64el-linux-gnuabi64 mips64el-linux-musl.
function(musl_multiarch_of gnu_multiarch variable)
  string(REGEX REPLACE "-gnu(abi64)?" "-musl" musl ${gnu_multiarch})
  set(${variable} ${musl} PARENT_SCOPE)
endfunction()
