# Sets apt to the apt-get command line that installs as root: directly for
# root, through sudo for a user. sudo resets the environment, so the setting
# that keeps apt-get from asking questions goes on its command line. Without
# either, it says so (naming the caller) and returns 1.
choose_apt() {
  if [ "$(id -u)" -eq 0 ]; then
    apt=(env DEBIAN_FRONTEND=noninteractive apt-get)
  elif command -v sudo >/dev/null; then
    apt=(sudo DEBIAN_FRONTEND=noninteractive apt-get)
  else
    echo "$1: installing needs root, and sudo is not installed." >&2
    return 1
  fi
}
