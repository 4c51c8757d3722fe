namespace PlovanSDK {}
