# The guest's Debian packages. Part of the image's cache key: a change here builds a new image.
# Sourced, not run.

# With their recommendations: Wine's fonts and X libraries come as recommendations, as on the host.
quillet_guest_packages_recommended=(wine wine64 wine32:i386 fonts-wqy-microhei)
# Without: the kernel, the X server and the tools that drive and capture the dialog, ctest.
quillet_guest_packages_plain=(
  linux-image-amd64 kmod
  xvfb x11-utils xdotool imagemagick
  locales cmake
)
