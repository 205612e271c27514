"""Watches an X display through libX11 itself, fast enough to poll every few
milliseconds: whether a window of a given title is mapped, what a part of the
screen shows, and a mouse button pressed through XTest.
"""

import ctypes
import hashlib

_x11 = ctypes.CDLL('libX11.so.6')
_xtst = ctypes.CDLL('libXtst.so.6')

_Display = ctypes.c_void_p
_Window = ctypes.c_ulong

_x11.XOpenDisplay.restype = _Display
_x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x11.XCloseDisplay.argtypes = [_Display]
_x11.XDefaultRootWindow.restype = _Window
_x11.XDefaultRootWindow.argtypes = [_Display]
_x11.XGetImage.restype = ctypes.c_void_p
_x11.XGetImage.argtypes = [_Display, _Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                           ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
_x11.XDestroyImage.argtypes = [ctypes.c_void_p]
_x11.XQueryTree.argtypes = [_Display, _Window, ctypes.POINTER(_Window), ctypes.POINTER(_Window),
                            ctypes.POINTER(ctypes.POINTER(_Window)), ctypes.POINTER(ctypes.c_uint)]
_x11.XFetchName.argtypes = [_Display, _Window, ctypes.POINTER(ctypes.c_char_p)]
_x11.XFree.argtypes = [ctypes.c_void_p]
_x11.XGetWindowAttributes.argtypes = [_Display, _Window, ctypes.c_void_p]
_x11.XWarpPointer.argtypes = [_Display, _Window, _Window, ctypes.c_int, ctypes.c_int,
                              ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
_x11.XSync.argtypes = [_Display, ctypes.c_int]
_x11.XFlush.argtypes = [_Display]
_ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, _Display, ctypes.c_void_p)
_x11.XSetErrorHandler.argtypes = [_ERROR_HANDLER]
_xtst.XTestFakeButtonEvent.argtypes = [_Display, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

Z_PIXMAP = 2
IS_VIEWABLE = 2


class _ImageHead(ctypes.Structure):
    _fields_ = [('width', ctypes.c_int), ('height', ctypes.c_int), ('xoffset', ctypes.c_int),
                ('format', ctypes.c_int), ('data', ctypes.c_void_p), ('byte_order', ctypes.c_int),
                ('bitmap_unit', ctypes.c_int), ('bitmap_bit_order', ctypes.c_int),
                ('bitmap_pad', ctypes.c_int), ('depth', ctypes.c_int),
                ('bytes_per_line', ctypes.c_int)]


class _WindowAttributes(ctypes.Structure):
    _fields_ = [('x', ctypes.c_int), ('y', ctypes.c_int), ('width', ctypes.c_int),
                ('height', ctypes.c_int), ('border_width', ctypes.c_int), ('depth', ctypes.c_int),
                ('visual', ctypes.c_void_p), ('root', _Window), ('class_', ctypes.c_int),
                ('bit_gravity', ctypes.c_int), ('win_gravity', ctypes.c_int),
                ('backing_store', ctypes.c_int), ('backing_planes', ctypes.c_ulong),
                ('backing_pixel', ctypes.c_ulong), ('save_under', ctypes.c_int),
                ('colormap', ctypes.c_ulong), ('map_installed', ctypes.c_int),
                ('map_state', ctypes.c_int), ('all_event_masks', ctypes.c_long),
                ('your_event_mask', ctypes.c_long), ('do_not_propagate_mask', ctypes.c_long),
                ('override_redirect', ctypes.c_int), ('screen', ctypes.c_void_p)]


# A window that goes away between two requests is no reason to end the run.
@_ERROR_HANDLER
def _ignore_error(display, event):
    return 0


class Screen:
    """One connection to the display; rows of the screen are read as digests."""

    def __init__(self, display_name):
        self._display = _x11.XOpenDisplay(display_name.encode())
        if not self._display:
            raise OSError(f'cannot open display {display_name}')
        _x11.XSetErrorHandler(_ignore_error)
        self._root = _x11.XDefaultRootWindow(self._display)

    def close(self):
        _x11.XCloseDisplay(self._display)

    def rows(self, x, width, ys, height=2):
        """A digest of the given rows of the screen; None while any lies off it."""
        digest = hashlib.blake2b(digest_size=16)
        for y in ys:
            image = _x11.XGetImage(self._display, self._root, x, y, width, height, 0xFFFFFFFF,
                                   Z_PIXMAP)
            if not image:
                return None
            head = _ImageHead.from_address(image)
            digest.update(ctypes.string_at(head.data, head.bytes_per_line * head.height))
            _x11.XDestroyImage(image)
        return digest.digest()

    def shows_window(self, title):
        """Whether a mapped top-level window has this title."""
        root, parent = _Window(), _Window()
        children = ctypes.POINTER(_Window)()
        count = ctypes.c_uint()
        if not _x11.XQueryTree(self._display, self._root, ctypes.byref(root),
                               ctypes.byref(parent), ctypes.byref(children), ctypes.byref(count)):
            return False
        try:
            for i in range(count.value):
                name = ctypes.c_char_p()
                if not _x11.XFetchName(self._display, children[i], ctypes.byref(name)):
                    continue
                matches = name.value == title.encode()
                _x11.XFree(name)
                attributes = _WindowAttributes()
                if matches and _x11.XGetWindowAttributes(self._display, children[i],
                                                         ctypes.byref(attributes)):
                    if attributes.map_state == IS_VIEWABLE:
                        return True
            return False
        finally:
            if children:
                _x11.XFree(children)

    def move_pointer(self, x, y):
        _x11.XWarpPointer(self._display, 0, self._root, 0, 0, 0, 0, x, y)
        _x11.XSync(self._display, 0)

    def press(self, pressed):
        """Presses or releases the left button where the pointer is."""
        _xtst.XTestFakeButtonEvent(self._display, 1, 1 if pressed else 0, 0)
        _x11.XFlush(self._display)
