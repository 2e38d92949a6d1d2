#!/usr/bin/env bash
# scripts/run on a machine far from Beijing: the sample service keeps
# Beijing's clock, so the app it starts must read the day on that clock too.
# Runs a copy of scripts/run in a scratch tree whose build, service and app
# are stand-ins that report the zone they were started in.
set -euo pipefail
run_script=$1

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root/scripts" "$root/build/bin" "$root/stubs" "$root/data"
cp "$run_script" "$root/scripts/run"
touch "$root/build/CMakeCache.txt"

stub() {
  printf '#!/usr/bin/env bash\n%s\n' "$2" > "$1"
  chmod +x "$1"
}
stub "$root/scripts/install-deps" 'exit 0'
stub "$root/stubs/cmake" 'exit 0'
stub "$root/build/bin/corptravel-sample-service" '
while [ $# -gt 0 ]; do [ "$1" = --port-file ] && port_file=$2; shift; done
echo "service zone $(date +%z)"
echo 1 > "$port_file"
exec sleep 30'
stub "$root/build/bin/corptravel" 'echo "app zone $(date +%z)"'

out=$(TZ=Pacific/Honolulu PATH="$root/stubs:$PATH" DISPLAY=:0 CORPTRAVEL_DATA_DIR="$root/data" \
  bash "$root/scripts/run" 2>&1)

beijing=$(TZ=Asia/Shanghai date +%z)
status=0
for process in service app; do
  if ! grep -qx "$process zone $beijing" <<< "$out"; then
    echo "FAIL: the $process does not run on Beijing's clock ($beijing)"
    status=1
  fi
done
if [ "$status" -ne 0 ]; then
  echo "scripts/run said:"
  echo "$out"
  exit 1
fi
