# Sourced: makes Debian's emscripten usable by Qt's build and by CMake runs
# against the Qt built by build-qt.sh.
#   . tools/web/emscripten-env.sh; emscripten_env QT_PREFIX
# Qt insists on an Emscripten SDK named by EMSDK, with a .emscripten file
# naming the emscripten folder in it and emcc inside that folder; Debian's
# emscripten is no such SDK, so a small stand-in under the Qt prefix points at
# it. Debian's emcc runs with Debian's python3 (not another one first on the
# PATH) and its JavaScript helpers with whatever node is first on the PATH;
# one not from Debian finds Debian's Node modules (acorn) only through
# NODE_PATH.
EMSCRIPTEN_TOOLCHAIN=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake

emscripten_env() {  # QT_PREFIX
  EMSDK="$1/emsdk"
  if [ ! -x "$EMSDK/emscripten/emcc" ]; then
    mkdir -p "$EMSDK/emscripten"
    echo "EMSCRIPTEN_ROOT = 'emscripten'" > "$EMSDK/.emscripten"
    ln -sfn /usr/bin/emcc "$EMSDK/emscripten/emcc"
    ln -sfn /usr/share/emscripten/cmake "$EMSDK/emscripten/cmake"
  fi
  EMSDK_PYTHON=/usr/bin/python3
  NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
  export EMSDK EMSDK_PYTHON NODE_PATH
}
