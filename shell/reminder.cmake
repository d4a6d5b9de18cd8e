# The reminder's desktop notification.
