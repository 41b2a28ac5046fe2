

(#EREIGNIS z)
