#!/bin/sh
# The compiler launcher of scripts/build.sh: runs a compile through ccache. A precompiled header is removed
# before it is made again: GCC would otherwise read the old one while it reads the header anew, so the new one
# would be cached under a key that only this build folder reaches, and a fresh build folder (a new clone) would
# miss it and, as GCC's precompiled headers differ from compile to compile, every object that uses it.
out=
for arg; do
  if [ "$out" = next ]; then out=$arg; break; fi
  [ "$arg" = -o ] && out=next
done
case $out in
  *.gch) rm -f "$out" ;;
esac
exec ccache "$@"
